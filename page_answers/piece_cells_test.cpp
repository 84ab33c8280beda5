/*
 * Checks PieceCellsAnswer against a second finder built on the tests' own net model. The random
 * test solves a scrambled cube, then walks through the sub-steps: it asks the model and the
 * program for the same pieces, compares the cells, and only then turns the net by that sub-step's
 * moves. Both lists are sorted before comparison, so the order in which cells are named does not
 * matter. The fixed test covers input that must give an empty list.
 */
#include "page_answers/piece_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/applet_order.h"
#include "tests/support/json_reader.h"
#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"
#include "page_answers/core_answers.h"

namespace qaro {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Every corner and edge place by its face letters in x, y, z order.
std::vector<std::string> PieceNames() {
  // The 27 combinations hold one empty name and six single letters, which the length test drops;
  // 12 edges and 8 corners remain.
  std::vector<std::string> names;
  for (std::string x : {"", "L", "R"})
    for (std::string y : {"", "D", "U"})
      for (std::string z : {"", "F", "B"})
        if ((x + y + z).size() >= 2) names.push_back(x + y + z);
  return names;
}

// Sorting makes the result independent of how a piece is twisted or flipped in its place. With
// home set the colours come from the centres of the named faces, otherwise from the stickers at
// the place itself.
std::string SortedColours(const test::Net& net, const std::string& name, bool home) {
  std::string colours;
  for (test::Face face : test::PositionFaces(name)) {
    const test::Cell cell = home ? test::CentreCell(face) : *test::StickerCell(name, face);
    colours.push_back(net.At(cell.row, cell.col));
  }
  std::sort(colours.begin(), colours.end());
  return colours;
}

// Where the model finds the piece of home place name: the cells of the one
// place whose stickers carry its centres' colours.
Cells ModelCellsNow(const test::Net& net, const std::string& name) {
  Cells cells;
  for (const std::string& place : PieceNames()) {
    if (SortedColours(net, place, false) != SortedColours(net, name, true)) continue;
    for (test::Face face : test::PositionFaces(place)) {
      const test::Cell cell = *test::StickerCell(place, face);
      cells.emplace_back(cell.row, cell.col);
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

Cells AnswerCells(const test::JsonValue& list) {
  Cells cells;
  for (const test::JsonValue& cell : list.items)
    cells.emplace_back(static_cast<int>(cell[std::size_t{0}].number), static_cast<int>(cell[std::size_t{1}].number));
  std::sort(cells.begin(), cells.end());
  return cells;
}

Cells Read(const std::string& answer) {
  const std::optional<test::JsonValue> value = test::ReadJson(answer);
  // A value-returning function cannot use ASSERT_TRUE, so a text that is no JSON is reported here
  // and then read as an empty list.
  EXPECT_TRUE(value) << answer;
  return value ? AnswerCells(*value) : Cells{};
}

// On random cubes in random colours, replayed move by move by the tests'
// own model: as each sub-step begins, the cells named are where its pieces
// stand, a piece already home at home.
TEST(PieceCellsTest, EachSubStepsPiecesAreFoundWhereTheyStandAsItBegins) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    test::Random random(seed);
    test::Net net = test::SolvedNet(test::RandomColours(random));
    test::ApplyMoves(net, test::RandomMoves(random, 30));
    const std::optional<test::JsonValue> answer = test::ReadJson(SolveAnswer(test::ToFileBytes(net)));
    ASSERT_TRUE(answer);
    int moved = 0;
    for (const test::JsonValue& step : (*answer)["steps"].items) {
      Cells want;
      for (const test::JsonValue& place : step["places"].items) {
        const Cells cells = ModelCellsNow(net, place.text);
        // One cell per face letter proves that exactly one place matched: an edge must give 2
        // cells, where no match would give 0 and a double match more.
        ASSERT_EQ(cells.size(), place.text.size()) << place.text;
        want.insert(want.end(), cells.begin(), cells.end());
      }
      std::sort(want.begin(), want.end());
      const Cells now = Read(PieceCellsAnswer(test::AppletCodes(net), step["name"].text));
      EXPECT_EQ(now, want) << "seed " << seed << ", " << step["name"].text;
      // Counts the sub-steps whose cells differ from those the solve answer lists under "piece",
      // so that the check after the loop can tell that the seed did exercise displaced pieces.
      if (now != AnswerCells(step["piece"])) ++moved;
      for (const test::JsonValue& move : step["moves"].items) {
        const std::optional<test::Moves> turn = test::ParsePageMoves(move[std::size_t{0}].text);
        ASSERT_TRUE(turn) << move[std::size_t{0}].text;
        // The net must advance after the comparison, since the next sub-step is judged on the
        // position that this one leaves.
        test::ApplyMoves(net, *turn);
      }
    }
    EXPECT_TRUE(test::IsSolved(net)) << "seed " << seed;
    EXPECT_GT(moved, 0) << "seed " << seed << ": some piece stands away from home as its sub-step begins";
  }
}

TEST(PieceCellsTest, NoCellsForAShortPositionOrASubStepWithNoPieces) {
  const std::string solved = test::AppletCodes(test::SolvedNet({'V', 'B', 'R', 'A', 'P', 'G'}));
  EXPECT_EQ(PieceCellsAnswer(solved.substr(0, 53), "I.a"), "[]");
  EXPECT_EQ(PieceCellsAnswer(solved, "Z.z"), "[]");
  // The same solved codes with a known name give the two cells of an edge, which shows that the
  // empty answers above come from the short codes and the unknown name.
  EXPECT_EQ(Read(PieceCellsAnswer(solved, "I.a")).size(), 2u);
}

}  // namespace
}  // namespace qaro
