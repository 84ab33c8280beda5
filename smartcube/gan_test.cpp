// The GAN decoders judged through the page's answer against the tests' own
// encrypted messages, for the second, third and fourth generations: every
// face and direction with its time, the turns since the last message heard
// (none for a message heard twice, several after a lost one, the cube's
// state asked for when they cannot all be had), whole states and the
// battery, the requests the page writes, the address a cube advertises, the
// quiet types, and a wrong address or a message cut short, which give their
// faults and never a turn or a state.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "page_answers/smart_answer.h"
#include "tests/support/json_reader.h"
#include "tests/support/net_model.h"
#include "tests/support/smart_cube_packets.h"

namespace qaro {
namespace {

using test::Net;

const std::string kMac = "AB:12:CD:34:EF:56";

// The context bytes: heard, and the count last heard.
std::string Since(int count) { return count < 0 ? std::string(2, '\0') : std::string{'\x01', static_cast<char>(count)}; }

// The make letters of the generations 2, 3 and 4.
char Make(int generation) { return generation == 2 ? 'n' : static_cast<char>('0' + generation); }

test::JsonValue GanAnswer(const std::string& mac, int since, const std::string& packet, int generation = 2) {
  const std::optional<test::JsonValue> answer = test::ReadJson(SmartCubeAnswer(
      Make(generation) + test::ToFileBytes(test::SolvedNet(test::kStandardColours)) + mac + Since(since) + packet));
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(test::JsonValue{});
}

std::vector<test::GanTurn> History(const char* newest_first) {
  std::vector<test::GanTurn> turns;
  int time = 100;
  for (const test::Move& move : test::Notation(newest_first)) turns.push_back({move, time += 37});
  return turns;
}

std::string Turns(const test::JsonValue& answer) {
  std::string out;
  for (const test::JsonValue& turn : answer["turns"].items) {
    out += (out.empty() ? "" : " ") + turn[0].text + "/" + turn[1].text + "@" + std::to_string(static_cast<int>(turn[2].number));
  }
  return out;
}

TEST(GanTest, EveryFaceAndDirectionComesWithItsTime) {
  for (const char* move : {"U", "U'", "R", "R'", "F", "F'", "D", "D'", "L", "L'", "B", "B'"}) {
    SCOPED_TRACE(move);
    const std::string history = std::string(move) + " U U' U U' U U'";
    const test::JsonValue answer = GanAnswer(kMac, 40, test::GanPacket(kMac, 2, 41, History(history.c_str())));
    EXPECT_TRUE(answer["ok"].boolean);
    const test::Moves moves = test::Notation(move);
    EXPECT_EQ(Turns(answer), test::PageText(moves) + "/" + test::PageText({test::Inverse(moves[0])}) + "@137");
    EXPECT_EQ(answer["count"].number, 41);
  }
}

TEST(GanTest, OnlyTheTurnsSinceTheLastMessageHeardCome) {
  const std::string packet = test::GanPacket(kMac, 2, 3, History("R U' F B D L' R"));
  const std::pair<int, const char*> cases[] = {
      {-1, "R1/R3@137"},
      {2, "R1/R3@137"},
      {3, ""},
      {0, "F1/F3@211 U3/U1@174 R1/R3@137"},
      {252, "R1/R3@359 L3/L1@322 D1/D3@285 B1/B3@248 F1/F3@211 U3/U1@174 R1/R3@137"},
  };
  for (const auto& [since, turns] : cases) {
    SCOPED_TRACE(since);
    EXPECT_EQ(Turns(GanAnswer(kMac, since, packet)), turns);
  }
  // The count wraps after 255.
  EXPECT_EQ(Turns(GanAnswer(kMac, 255, test::GanPacket(kMac, 2, 0, History("D U U U U U U")))), "D1/D3@137");
}

TEST(GanTest, QuietTypesOfTheSecondGenerationSayNothingAndAWrongAddressGivesNoise) {
  for (int type : {1, 5, 13}) {
    SCOPED_TRACE(type);
    const test::JsonValue answer = GanAnswer(kMac, 0, test::GanPacket(kMac, type, 0, {}));
    EXPECT_TRUE(answer["ok"].boolean);
    EXPECT_EQ(answer["turns"].items.size(), 0u);
  }
  // Each of many packets read with another address: never a turn, and
  // noise for most of them.
  int noise = 0;
  for (int n = 0; n < 64; ++n) {
    const std::string history = n % 2 ? "R U R' U' F D B" : "L' D' B F U R R";
    const test::JsonValue answer = GanAnswer("AB:12:CD:34:EF:57", n, test::GanPacket(kMac, 2, n + 1, History(history.c_str())));
    EXPECT_EQ(answer["turns"].items.size(), 0u);
    if (answer["fault"].text == "zgomot") ++noise;
  }
  EXPECT_GE(noise, 32);
}

TEST(GanTest, PacketsCutShortAndAddressesOfNoFormAreRefused) {
  const std::string packet = test::GanPacket(kMac, 2, 1, History("R U R' U' F D B"));
  const std::pair<test::JsonValue, const char*> cases[] = {
      {GanAnswer(kMac, 0, packet.substr(0, 19)), "scurt"},
      {GanAnswer(kMac, 0, packet + "x"), "cadru"},
      {GanAnswer("AB:12:CD:34:EF:5G", 0, packet), "adresa"},
      {GanAnswer("AB 12:CD:34:EF:56", 0, packet), "adresa"},
  };
  for (const auto& [answer, fault] : cases) {
    SCOPED_TRACE(fault);
    EXPECT_FALSE(answer["ok"].boolean);
    EXPECT_EQ(answer["fault"].text, fault);
  }
  // Lower case and dashes are the same address.
  EXPECT_EQ(Turns(GanAnswer("ab-12-cd-34-ef-56", -1, packet)), "R1/R3@137");
}

// Each request as the byte values the answer lists.
std::string Bytes(const test::JsonValue& request) {
  std::string out;
  for (const test::JsonValue& b : request.items) out.push_back(static_cast<char>(static_cast<int>(b.number)));
  return out;
}

// The plaintexts of the state and battery requests of each generation.
struct Requests {
  int generation;
  std::string state;
  std::string battery;
};
const Requests kRequests[] = {
    {2, std::string("\x04", 1) + std::string(19, '\0'), std::string("\x09", 1) + std::string(19, '\0')},
    {3, std::string("\x68\x01", 2) + std::string(14, '\0'), std::string("\x68\x07", 2) + std::string(14, '\0')},
    {4, std::string("\xDD\x04\x00\xED", 4) + std::string(16, '\0'), std::string("\xDD\x04\x00\xEF", 4) + std::string(16, '\0')},
};

TEST(GanTest, AnEmptyNotificationAsksForTheStateAndTheBatteryEncryptedForTheAddress) {
  for (const Requests& r : kRequests) {
    SCOPED_TRACE(r.generation);
    for (const std::string& mac : {kMac, std::string("01:02:03:04:05:06")}) {
      const test::JsonValue answer = GanAnswer(mac, -1, "", r.generation);
      EXPECT_TRUE(answer["ok"].boolean);
      ASSERT_EQ(answer["ask"].items.size(), 2u);
      EXPECT_EQ(Bytes(answer["ask"][0]), test::GanEncrypted(mac, r.state));
      EXPECT_EQ(Bytes(answer["ask"][1]), test::GanEncrypted(mac, r.battery));
    }
  }
}

TEST(GanTest, EveryGenerationsWholeStateAndBatteryAreRead) {
  std::mt19937 random(34);
  const char* faces = "URFDLB";
  for (int generation : {2, 3, 4}) {
    SCOPED_TRACE(generation);
    for (int round = 0; round < 60; ++round) {
      std::string moves;
      for (int n = 0; n < 20; ++n) moves += std::string(moves.empty() ? "" : " ") + faces[random() % 6] + (random() % 2 ? "'" : "");
      Net after = test::SolvedNet(test::kStandardColours);
      test::ApplyMoves(after, test::Notation(moves));
      const int count = static_cast<int>(random() % 300);
      const test::JsonValue answer = GanAnswer(kMac, 7, test::GanState(generation, kMac, count, after), generation);
      EXPECT_TRUE(answer["ok"].boolean) << moves;
      EXPECT_EQ(answer["net"].text, test::ToFileBytes(after)) << moves;
      EXPECT_EQ(answer["count"].number, count & 0xFF);
      EXPECT_EQ(answer["turns"].items.size(), 0u);
    }
    for (const auto& [level, told] : {std::pair{57, 57}, std::pair{0, 0}, std::pair{100, 100}, std::pair{130, 100}}) {
      const test::JsonValue answer = GanAnswer(kMac, 0, test::GanBattery(generation, kMac, level), generation);
      EXPECT_TRUE(answer["ok"].boolean);
      EXPECT_EQ(answer["battery"].number, told);
    }
  }
}

TEST(GanTest, ThePublishedStateAfterFRIsThatCube) {
  // The pieces after F R as a published description of the protocol lists
  // them, in the two-phase solver's slots.
  const int cp[] = {0, 5, 2, 1, 7, 4, 6};
  const int co[] = {1, 2, 0, 2, 1, 1, 0};
  const int ep[] = {1, 9, 2, 3, 11, 8, 6, 7, 4, 5, 10};
  const int eo[] = {1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
  Net after = test::SolvedNet(test::kStandardColours);
  test::ApplyMoves(after, test::Notation("F R"));
  for (int generation : {2, 3, 4}) {
    SCOPED_TRACE(generation);
    std::string plain(20, '\0');
    int at = 0;
    auto put = [&](int value, int bits) {
      for (int b = bits - 1; b >= 0; --b, ++at) {
        if ((value >> b) & 1) plain[at / 8] = static_cast<char>(plain[at / 8] | (0x80 >> (at % 8)));
      }
    };
    if (generation == 2) put(4, 4), put(0, 8);
    if (generation == 3) put(0x550211, 24), put(0, 16);
    if (generation == 4) put(0xED11, 16), put(0, 16);
    for (int v : cp) put(v, 3);
    for (int v : co) put(v, 2);
    for (int v : ep) put(v, 4);
    for (int v : eo) put(v, 1);
    EXPECT_EQ(GanAnswer(kMac, 0, test::GanEncrypted(kMac, plain), generation)["net"].text, test::ToFileBytes(after));
  }
}

TEST(GanTest, TheNewerGenerationsTellEachTurnWithItsCountAndClock) {
  for (int generation : {3, 4}) {
    SCOPED_TRACE(generation);
    for (const char* move : {"U", "U'", "R", "R'", "F", "F'", "D", "D'", "L", "L'", "B", "B'"}) {
      SCOPED_TRACE(move);
      const test::Moves moves = test::Notation(move);
      const test::JsonValue answer = GanAnswer(kMac, 0x34, test::GanTurnMessage(generation, kMac, 0x1235, moves[0], 987654), generation);
      EXPECT_TRUE(answer["ok"].boolean);
      EXPECT_EQ(Turns(answer), test::PageText(moves) + "/" + test::PageText({test::Inverse(moves[0])}) + "@987654");
      EXPECT_EQ(answer["count"].number, 0x35);
      EXPECT_EQ(answer["ask"].items.size(), 0u);
    }
    // Heard twice, nothing; first heard, the turn; after a lost one, the
    // turn and the request for the state, which tells what was lost.
    const std::string message = test::GanTurnMessage(generation, kMac, 0x0100, test::Notation("R")[0], 50);
    EXPECT_EQ(Turns(GanAnswer(kMac, 0x00, message, generation)), "");
    EXPECT_EQ(Turns(GanAnswer(kMac, -1, message, generation)), "R1/R3@50");
    const test::JsonValue lost = GanAnswer(kMac, 0xFE, message, generation);
    EXPECT_EQ(Turns(lost), "R1/R3@50");
    ASSERT_EQ(lost["ask"].items.size(), 1u);
    EXPECT_EQ(Bytes(lost["ask"][0]), test::GanEncrypted(kMac, kRequests[generation - 2].state));
  }
  // A second-generation cube asks for the state once more than seven were lost.
  const test::JsonValue lost = GanAnswer(kMac, 1, test::GanPacket(kMac, 2, 10, History("R U R' U' F D B")));
  EXPECT_EQ(lost["turns"].items.size(), 7u);
  EXPECT_EQ(lost["ask"].items.size(), 1u);
}

TEST(GanTest, EveryGenerationReadWithAnotherAddressGivesNoTurnNorStateAndMostlyNoise) {
  Net scrambled = test::SolvedNet(test::kStandardColours);
  test::ApplyMoves(scrambled, test::Notation("R U F' L D B' R2"));
  for (int generation : {2, 3, 4}) {
    SCOPED_TRACE(generation);
    int noise = 0;
    for (int n = 0; n < 96; ++n) {
      const std::string message = n % 3 == 0   ? test::GanState(generation, kMac, n, scrambled)
                                  : n % 3 == 1 ? test::GanBattery(generation, kMac, n)
                                  : generation == 2
                                      ? test::GanPacket(kMac, 2, n, History("L' D' B F U R R"))
                                      : test::GanTurnMessage(generation, kMac, n, test::Notation("F'")[0], 1000 + n);
      const test::JsonValue answer = GanAnswer("AB:12:CD:34:EF:57", n - 1, message, generation);
      EXPECT_EQ(answer["turns"].items.size(), 0u);
      EXPECT_EQ(answer["net"].text, "");
      if (answer["fault"].text == "zgomot") ++noise;
    }
    EXPECT_GE(noise, 64) << "of 96";
  }
}

TEST(GanTest, NewerMessagesCutShortAreRefused) {
  for (int generation : {3, 4}) {
    SCOPED_TRACE(generation);
    const std::string turn = test::GanTurnMessage(generation, kMac, 3, test::Notation("U")[0], 9);
    EXPECT_EQ(GanAnswer(kMac, 2, turn.substr(0, 15), generation)["fault"].text, "scurt");
    EXPECT_TRUE(GanAnswer(kMac, 2, test::GanState(generation, kMac, 3, test::SolvedNet(test::kStandardColours)), generation)["ok"].boolean);
  }
  // A third-generation state ends past 16 bytes: a message of one block ends inside its pieces.
  const std::string state = test::GanEncrypted(kMac, std::string("\x55\x02\x11", 3) + std::string(13, '\0'));
  EXPECT_EQ(GanAnswer(kMac, 2, state, 3)["fault"].text, "scurt");
}

TEST(GanTest, TheMoYuAi2023IsReadWithItsOwnKey) {
  const std::string packet = test::GanPacket(kMac, 2, 5, History("F' U R R U' B L"), true);
  const std::string net = test::ToFileBytes(test::SolvedNet(test::kStandardColours));
  const test::JsonValue moyu = test::ReadJson(SmartCubeAnswer("m" + net + kMac + Since(4) + packet)).value();
  EXPECT_EQ(Turns(moyu), "F3/F1@137");
  EXPECT_NE(Turns(GanAnswer(kMac, 4, packet)), "F3/F1@137");
  // Its requests are the second generation's, under its key.
  const test::JsonValue ask = test::ReadJson(SmartCubeAnswer("m" + net + kMac + Since(-1))).value();
  ASSERT_EQ(ask["ask"].items.size(), 2u);
  EXPECT_EQ(Bytes(ask["ask"][0]), test::GanEncrypted(kMac, kRequests[0].state, true));
}

TEST(GanTest, TheAddressIsReadFromTheAdvertisedManufacturerData) {
  const std::string net = test::ToFileBytes(test::SolvedNet(test::kStandardColours));
  const std::pair<std::string, const char*> cases[] = {
      {std::string("\x00\x01\x02\x56\xEF\x34\xCD\x12\xAB", 9), "AB:12:CD:34:EF:56"},
      {std::string("\x00\x01\x02\x56\xEF\x34\xCD\x12\xAB\x77\x88", 11), "AB:12:CD:34:EF:56"},
      {std::string("\x06\x05\x04\x03\x02\x01", 6), "01:02:03:04:05:06"},
      {std::string("\x05\x04\x03\x02\x01", 5), ""},
  };
  for (const auto& [data, mac] : cases) {
    SCOPED_TRACE(mac);
    const std::optional<test::JsonValue> answer = test::ReadJson(SmartCubeAnswer("a" + net + data));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["mac"].text, mac);
    EXPECT_EQ((*answer)["ok"].boolean, *mac != '\0');
  }
}

}  // namespace
}  // namespace qaro
