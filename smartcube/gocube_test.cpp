// The GoCube decoder judged through the page's answer against the tests' own
// messages: every face and direction, several turns in one message, whole
// states, the battery, the requests it is sent, a cube held another way up,
// and messages cut short, framed wrongly, summed wrongly or holding no turn
// or no cube.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "page_answers/smart_answer.h"
#include "tests/support/json_reader.h"
#include "tests/support/net_model.h"
#include "tests/support/smart_cube_packets.h"

namespace qaro {
namespace {

using test::Net;


test::JsonValue GoCubeAnswer(const Net& entered, const std::string& message) {
  const std::optional<test::JsonValue> answer =
      test::ReadJson(SmartCubeAnswer("c" + test::ToFileBytes(entered) + message));
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(test::JsonValue{});
}

std::string Tokens(const test::JsonValue& answer) {
  std::string out;
  for (const test::JsonValue& turn : answer["turns"].items) out += (out.empty() ? "" : " ") + turn[0].text + "/" + turn[1].text;
  return out;
}

TEST(GoCubeTest, EveryFaceAndDirectionGivesItsToken) {
  const Net solved = test::SolvedNet(test::kStandardColours);
  for (const char* move : {"U", "U'", "D", "D'", "F", "F'", "B", "B'", "L", "L'", "R", "R'"}) {
    SCOPED_TRACE(move);
    const test::Moves moves = test::Notation(move);
    const test::JsonValue answer = GoCubeAnswer(solved, test::GoCubeTurns(moves));
    EXPECT_TRUE(answer["ok"].boolean);
    const std::string token = test::PageText(moves);
    const std::string undo = test::PageText({test::Inverse(moves[0])});
    EXPECT_EQ(Tokens(answer), token + "/" + undo);
    EXPECT_EQ(answer["net"].text, "");
    EXPECT_EQ(answer["battery"].number, -1);
  }
}

TEST(GoCubeTest, SeveralTurnsInOneMessageComeInOrder) {
  const test::JsonValue answer = GoCubeAnswer(test::SolvedNet(test::kStandardColours), test::GoCubeTurns(test::Notation("R U' F2")));
  EXPECT_EQ(Tokens(answer), "R1/R3 U3/U1 F1/F3 F1/F3");
}

TEST(GoCubeTest, ACubeHeldAnotherWayNamesTheEnteredCubesFaces) {
  // Yellow up, red in front: the cube's red face is F, its white face D.
  Net entered = test::SolvedNet(test::kStandardColours);
  test::ApplyLayerMoves(entered, *test::ParseStandard("x2 y"));
  EXPECT_EQ(Tokens(GoCubeAnswer(entered, test::GoCubeTurns(test::Notation("R U'")))), "F1/F3 D3/D1");
}

TEST(GoCubeTest, TheBatteryIsTold) {
  const test::JsonValue answer = GoCubeAnswer(test::SolvedNet(test::kStandardColours), test::GoCubeMessage(5, std::string(1, '\x3c')));
  EXPECT_TRUE(answer["ok"].boolean);
  EXPECT_EQ(answer["battery"].number, 60);
  EXPECT_EQ(answer["turns"].items.size(), 0u);
}

TEST(GoCubeTest, MessagesOfNoTurnAreRefusedWithTheirFault) {
  const std::string good = test::GoCubeTurns(test::Notation("R"));
  std::string summed = good;
  summed[good.size() - 3] ^= 1;
  std::string prefix = good;
  prefix[0] = 0x2B;
  std::string ending = good;
  ending[good.size() - 1] = 0x0D;
  const std::pair<std::string, const char*> cases[] = {
      {good.substr(0, good.size() - 1), "scurt"},
      {good.substr(0, 1), "scurt"},
      {good + good, "cadru"},
      {prefix, "cadru"},
      {ending, "cadru"},
      {summed, "suma"},
      {test::GoCubeMessage(1, std::string("\x0c\x00", 2)), "zgomot"},
      {test::GoCubeMessage(1, std::string("\x04", 1)), "zgomot"},
      {test::GoCubeMessage(5, std::string(1, '\x65')), "zgomot"},
  };
  for (const auto& [message, fault] : cases) {
    SCOPED_TRACE(fault);
    const test::JsonValue answer = GoCubeAnswer(test::SolvedNet(test::kStandardColours), message);
    EXPECT_FALSE(answer["ok"].boolean);
    EXPECT_EQ(answer["fault"].text, fault);
    EXPECT_EQ(answer["turns"].items.size(), 0u);
  }
  // A type the page does not read is no fault: it says nothing.
  const test::JsonValue other = GoCubeAnswer(test::SolvedNet(test::kStandardColours), test::GoCubeMessage(3, std::string(9, '\x01')));
  EXPECT_TRUE(other["ok"].boolean);
  EXPECT_EQ(other["turns"].items.size(), 0u);
}

TEST(GoCubeTest, WholeStatesReadBackAsTheCubeStands) {
  std::mt19937 random(33);
  const char* faces = "URFDLB";
  const Net solved = test::SolvedNet(test::kStandardColours);
  for (int round = 0; round < 100; ++round) {
    std::string moves;
    for (int n = 0; n < 25; ++n) moves += std::string(moves.empty() ? "" : " ") + faces[random() % 6] + (random() % 2 ? "'" : "");
    Net after = solved;
    test::ApplyMoves(after, test::Notation(moves));
    const test::JsonValue answer = GoCubeAnswer(solved, test::GoCubeState(after));
    EXPECT_TRUE(answer["ok"].boolean) << moves;
    EXPECT_EQ(answer["net"].text, test::ToFileBytes(after)) << moves;
    EXPECT_EQ(answer["turns"].items.size(), 0u);
  }
  // Held with yellow up and red in front, the same cube is drawn in the
  // entered net's frame.
  Net entered = solved;
  test::ApplyLayerMoves(entered, *test::ParseStandard("x2 y"));
  Net turned = solved;
  test::ApplyMoves(turned, test::Notation("R U'"));
  Net expected = turned;
  test::ApplyLayerMoves(expected, *test::ParseStandard("x2 y"));
  EXPECT_EQ(GoCubeAnswer(entered, test::GoCubeState(turned))["net"].text, test::ToFileBytes(expected));
}

TEST(GoCubeTest, APublishedFaceletStringAfterFRIsThatCube) {
  // The stickers after F R in the two-phase solver's order, as published,
  // sent the GoCube's way: faces B F U D R L, each its centre and then its
  // round of eight from where the cube starts it.
  const std::string facelets = "UUFUUFLLFUUURRRRRRFFRFFDFFDRRBDDBDDBLLDLLDLLDLBBUBBUBB";
  const std::string order = "URFDLB";
  const std::string cube_faces = "BFUDRL";
  const int round[] = {0, 1, 2, 5, 8, 7, 6, 3};
  const int start[] = {0, 0, 6, 2, 0, 0};
  std::string payload;
  for (int f = 0; f < 6; ++f) {
    const std::size_t face = order.find(cube_faces[f]) * 9;
    payload.push_back(static_cast<char>(f));
    for (int i = 0; i < 8; ++i) payload.push_back(static_cast<char>(cube_faces.find(facelets[face + round[(i + start[f]) % 8]])));
  }
  Net after = test::SolvedNet(test::kStandardColours);
  test::ApplyMoves(after, test::Notation("F R"));
  EXPECT_EQ(GoCubeAnswer(test::SolvedNet(test::kStandardColours), test::GoCubeMessage(2, payload))["net"].text, test::ToFileBytes(after));
}

TEST(GoCubeTest, StatesOfNoCubeAreNoise) {
  const std::string good = test::GoCubeState(test::SolvedNet(test::kStandardColours));
  const std::string payload = good.substr(3, good.size() - 6);
  std::string swapped_centre = payload;
  std::swap(swapped_centre[0], swapped_centre[9]);
  std::string ten_blues = payload;
  ten_blues[10] = 0;
  std::string no_colour = payload;
  no_colour[20] = 6;
  for (const std::string& bad : {swapped_centre, ten_blues, no_colour, payload.substr(0, 53)}) {
    const test::JsonValue answer = GoCubeAnswer(test::SolvedNet(test::kStandardColours), test::GoCubeMessage(2, bad));
    EXPECT_FALSE(answer["ok"].boolean);
    EXPECT_EQ(answer["fault"].text, "zgomot");
    EXPECT_EQ(answer["net"].text, "");
  }
}

TEST(GoCubeTest, AnEmptyMessageAsksForTheStateThenTheBattery) {
  const test::JsonValue answer = GoCubeAnswer(test::SolvedNet(test::kStandardColours), "");
  EXPECT_TRUE(answer["ok"].boolean);
  ASSERT_EQ(answer["ask"].items.size(), 2u);
  ASSERT_EQ(answer["ask"][0].items.size(), 1u);
  EXPECT_EQ(answer["ask"][0][0].number, 0x33);
  EXPECT_EQ(answer["ask"][1][0].number, 0x32);
}

}  // namespace
}  // namespace qaro
