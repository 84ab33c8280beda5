// The GAN decoder judged through the page's answer against the tests' own
// encrypted packets: every face and direction with its time, the turns
// since the last message heard (none for a message heard twice, several
// after a lost one), the quiet types, and a wrong address or a packet cut
// short, which give their faults and never a turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/core/smart_answer.h"
#include "tests/support/json_reader.h"
#include "tests/support/net_model.h"
#include "tests/support/smart_cube_packets.h"

namespace qaro {
namespace {

using test::Net;

const std::string kMac = "AB:12:CD:34:EF:56";

// The context bytes: heard, and the count last heard.
std::string Since(int count) { return count < 0 ? std::string(2, '\0') : std::string{'\x01', static_cast<char>(count)}; }

test::JsonValue GanAnswer(const std::string& mac, int since, const std::string& packet) {
  const std::optional<test::JsonValue> answer = test::ReadJson(
      SmartCubeAnswer("n" + test::ToFileBytes(test::SolvedNet(test::kStandardColours)) + mac + Since(since) + packet));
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

TEST(GanTest, QuietTypesSayNothingAndAWrongAddressGivesNoise) {
  for (int type : {1, 4, 5, 9, 13}) {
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

}  // namespace
}  // namespace qaro
