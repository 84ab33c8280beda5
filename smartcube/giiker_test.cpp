// The Giiker decoder judged through the page's answer against the tests' own
// packets: every face and amount, states from random turns in both the plain
// and the scrambled form, two scrambled packets of a solved cube as
// published, the bytes after one turn worked out by hand, a cube held another way up, packets that are cut short or hold
// no cube, and the battery it tells when asked.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "page_answers/smart_answer.h"
#include "tests/support/json_reader.h"
#include "tests/support/net_model.h"
#include "tests/support/smart_cube_packets.h"

namespace qaro {
namespace {

using test::Face;
using test::Net;


test::JsonValue GiikerAnswer(const Net& entered, const std::string& packet) {
  const std::optional<test::JsonValue> answer =
      test::ReadJson(SmartCubeAnswer("g" + test::ToFileBytes(entered) + packet));
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(test::JsonValue{});
}

Net After(std::string_view moves) {
  Net net = test::SolvedNet(test::kStandardColours);
  test::ApplyLayerMoves(net, *test::ParseStandard(moves));
  return net;
}

// The tokens of the answer's turns and their undo tokens, "R1/R3 ...": a
// Giiker tells no time of a turn.
std::string UntimedTurns(const test::JsonValue& answer) {
  std::string out;
  for (const test::JsonValue& turn : answer["turns"].items) {
    if (!out.empty()) out += ' ';
    out += turn[0].text + "/" + turn[1].text;
    EXPECT_EQ(turn[2].number, -1);
  }
  return out;
}

TEST(GiikerTest, EveryFaceAndAmountGivesItsTurnsAndTheStateAfterThem) {
  struct Case {
    Face face;
    int amount;
    const char* moves;
    const char* turns;
  };
  const Case cases[] = {
      {Face::kU, 1, "U", "U1/U3"},  {Face::kU, 3, "U'", "U3/U1"},   {Face::kU, 2, "U2", "U1/U3 U1/U3"},
      {Face::kD, 1, "D", "D1/D3"},  {Face::kD, 3, "D'", "D3/D1"},   {Face::kD, 2, "D2", "D1/D3 D1/D3"},
      {Face::kF, 1, "F", "F1/F3"},  {Face::kF, 3, "F'", "F3/F1"},   {Face::kF, 2, "F2", "F1/F3 F1/F3"},
      {Face::kB, 1, "B", "B1/B3"},  {Face::kB, 3, "B'", "B3/B1"},   {Face::kB, 2, "B2", "B1/B3 B1/B3"},
      {Face::kL, 1, "L", "L1/L3"},  {Face::kL, 3, "L'", "L3/L1"},   {Face::kL, 2, "L2", "L1/L3 L1/L3"},
      {Face::kR, 1, "R", "R1/R3"},  {Face::kR, 3, "R'", "R3/R1"},   {Face::kR, 2, "R2", "R1/R3 R1/R3"},
  };
  const Net solved = test::SolvedNet(test::kStandardColours);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    const Net after = After(c.moves);
    const test::JsonValue answer = GiikerAnswer(solved, test::GiikerPacket(after, {c.face, c.amount}));
    EXPECT_TRUE(answer["ok"].boolean);
    EXPECT_EQ(UntimedTurns(answer), c.turns);
    EXPECT_EQ(answer["net"].text, test::ToFileBytes(after));
  }
}

TEST(GiikerTest, RandomStatesReadBackInBothForms) {
  std::mt19937 random(29);
  const char* faces = "URFDLB";
  const Net solved = test::SolvedNet(test::kStandardColours);
  for (int round = 0; round < 200; ++round) {
    std::string moves;
    for (int n = 0; n < 25; ++n) {
      moves += std::string(moves.empty() ? "" : " ") + faces[random() % 6] + (random() % 2 ? "'" : "");
    }
    SCOPED_TRACE(moves);
    const Net after = After(moves);
    const std::pair<int, int> offsets{static_cast<int>(random() % 16), static_cast<int>(random() % 16)};
    for (const std::optional<std::pair<int, int>>& scramble : {std::optional<std::pair<int, int>>{}, std::optional(offsets)}) {
      const test::JsonValue answer = GiikerAnswer(solved, test::GiikerPacket(after, {Face::kR, 1}, scramble));
      EXPECT_EQ(answer["net"].text, test::ToFileBytes(after));
    }
  }
}

TEST(GiikerTest, PublishedScrambledPacketsOfASolvedCubeReadAsSolved) {
  // Two packets a scrambling model sent standing solved, as a user
  // published them; the last turns in them are whatever they were.
  for (const char* hex : {"843a3f4e743e77c8f4869801ab804bdbf617a782", "da6d6a39fc105890d5def0a1494ba457756da7a7"}) {
    SCOPED_TRACE(hex);
    std::string packet;
    for (int n = 0; n < 20; ++n) packet.push_back(static_cast<char>(std::stoi(std::string(hex + 2 * n, 2), nullptr, 16)));
    const test::JsonValue answer = GiikerAnswer(test::SolvedNet(test::kStandardColours), packet);
    EXPECT_EQ(answer["net"].text, test::ToFileBytes(test::SolvedNet(test::kStandardColours)));
  }
}

TEST(GiikerTest, TheBytesAfterOneTurnAreReadAsThatTurnsCube) {
  // After R from solved, worked out by hand from the published form: the
  // four corners moved each show a twist of 1, however their slots count,
  // and no edge is flipped.
  const char* hex = "51346278113311331534a27896bc000051434143";
  std::string packet;
  for (int n = 0; n < 20; ++n) packet.push_back(static_cast<char>(std::stoi(std::string(hex + 2 * n, 2), nullptr, 16)));
  const test::JsonValue answer = GiikerAnswer(test::SolvedNet(test::kStandardColours), packet);
  EXPECT_EQ(UntimedTurns(answer), "R1/R3");
  EXPECT_EQ(answer["net"].text, test::ToFileBytes(After("R")));
  EXPECT_EQ(test::GiikerPacket(After("R"), {Face::kR, 1}), packet);
}

TEST(GiikerTest, ACubeHeldAnotherWayNamesTheEnteredCubesFaces) {
  // Entered with yellow up and red in front: the cube's own R (red) is F.
  const Net entered = After("x2 y");
  const Net turned = After("R");
  test::JsonValue answer = GiikerAnswer(entered, test::GiikerPacket(turned, {Face::kR, 1}));
  EXPECT_EQ(UntimedTurns(answer), "F1/F3");
  EXPECT_EQ(answer["net"].text, test::ToFileBytes(After("R x2 y")));
  // The codes are the pos value's codes of that net: a run of the entered
  // net turned by F gives the same.
  Net expected = entered;
  test::ApplyMoves(expected, test::Notation("F"));
  EXPECT_EQ(answer["net"].text, test::ToFileBytes(expected));
  EXPECT_EQ(answer["codes"].text.size(), 54u);
}

TEST(GiikerTest, InEveryWayOfHoldingTheCubeItsTurnAndStateAreTheEnteredCubes) {
  for (const char* up : {"", "x", "x2", "x'", "z", "z'"}) {
    for (const char* around : {"", "y", "y2", "y'"}) {
      const std::string held = std::string(up) + (*up && *around ? " " : "") + around;
      SCOPED_TRACE(held);
      const Net entered = held.empty() ? test::SolvedNet(test::kStandardColours) : After(held);
      const test::JsonValue answer = GiikerAnswer(entered, test::GiikerPacket(After("U2 R"), {Face::kR, 1}));
      EXPECT_EQ(answer["net"].text, test::ToFileBytes(After("U2 R " + held)));
      // The turn named in the entered cube's frame does there what R did.
      Net turned = After(("U2 " + held).c_str());
      test::ApplyMoves(turned, test::ParsePageMoves(answer["turns"][0][0].text).value_or(test::Moves{}));
      EXPECT_EQ(test::ToFileBytes(turned), test::ToFileBytes(After("U2 R " + held)));
    }
  }
}

TEST(GiikerTest, PacketsOfNoCubeAreRefusedWithTheirFault) {
  const Net solved = test::SolvedNet(test::kStandardColours);
  const std::string good = test::GiikerPacket(After("R"), {Face::kR, 1});
  std::string twice = good;
  twice[0] = static_cast<char>((twice[0] & 0x0F) | 0x20);  // corner 2 in slots 0 and 1
  std::string seventh = good;
  seventh[16] = 0x71;
  std::string amount = good;
  amount[16] = 0x54;
  std::string twist = good;
  twist[4] = 0x03;  // a twist nibble of 0
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(0, 19), "scurt"}, {good + "x", "cadru"}, {"", "scurt"},   {twice, "zgomot"},
      {seventh, "zgomot"},           {amount, "zgomot"},   {twist, "zgomot"},
  };
  for (const auto& [packet, fault] : cases) {
    SCOPED_TRACE(fault);
    const test::JsonValue answer = GiikerAnswer(solved, packet);
    EXPECT_FALSE(answer["ok"].boolean);
    EXPECT_EQ(answer["fault"].text, fault);
    EXPECT_EQ(answer["turns"].items.size(), 0u);
    EXPECT_EQ(answer["net"].text, "");
  }
}

TEST(GiikerTest, TheBatteryIsAskedAndToldApart) {
  const std::string net = test::ToFileBytes(test::SolvedNet(test::kStandardColours));
  auto answer = [&](const std::string& bytes) { return test::ReadJson(SmartCubeAnswer("h" + net + bytes)).value(); };
  const test::JsonValue ask = answer("");
  ASSERT_EQ(ask["ask"].items.size(), 1u);
  ASSERT_EQ(ask["ask"][0].items.size(), 1u);
  EXPECT_EQ(ask["ask"][0][0].number, 0xB5);
  struct Case {
    std::string bytes;
    bool ok;
    const char* fault;
    int battery;
  };
  const Case cases[] = {
      {"\xB5\x39", true, "", 57},          {std::string("\xB5\x00", 2), true, "", 0}, {"\xB5\x64\x00", true, "", 100},
      {"\xB5\x65", false, "zgomot", -1},   {"\xB5", false, "scurt", -1},            {"\xB7\x03", true, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battery);
    const test::JsonValue told = answer(c.bytes);
    EXPECT_EQ(told["ok"].boolean, c.ok);
    EXPECT_EQ(told["fault"].text, c.fault);
    EXPECT_EQ(told["battery"].number, c.battery);
    EXPECT_EQ(told["turns"].items.size(), 0u);
  }
}

}  // namespace
}  // namespace qaro
