#include "solver/net_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"

namespace qaro {
namespace {

using test::Face;

// U = A, L = P, F = V, R = R, B = B, D = G.

NetGrid GridOf(const test::Net& net) {
  NetGrid grid{};
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 12; ++c) grid[r - 1][c - 1] = net.At(r, c);
  return grid;
}

test::Cell Sticker(const char* position, Face facet) { return *test::StickerCell(position, facet); }

void Paint(test::Net& net, test::Cell cell, char letter) { net.At(cell.row, cell.col) = letter; }

std::vector<std::pair<int, int>> Cells(std::vector<test::Cell> cells) {
  std::vector<std::pair<int, int>> out;
  for (const test::Cell& c : cells) out.emplace_back(c.row, c.col);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(NetCheckTest, ASolvedNetHasNineOfEachColourAndNoImpossiblePiece) {
  NetCheck check = CheckNet(GridOf(test::SolvedNet(test::kStandardColours)), true);
  EXPECT_EQ(check.counts, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(check.others, 0);
  EXPECT_TRUE(check.pieces.empty());
}

TEST(NetCheckTest, AnEdgeShowingOneColourTwiceIsNoPiece) {
  test::Net net = test::SolvedNet(test::kStandardColours);
  Paint(net, Sticker("UF", Face::kU), 'V');
  NetCheck check = CheckNet(GridOf(net), true);
  EXPECT_EQ(check.counts, (std::array<int, 6>{10, 9, 9, 8, 9, 9}));
  ASSERT_EQ(check.pieces.size(), 1u);
  EXPECT_EQ(check.pieces[0].place, "UF");
  EXPECT_EQ(check.pieces[0].kind, ImpossiblePiece::Kind::kUnknown);
  std::vector<std::pair<int, int>> cells = check.pieces[0].cells;
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, Cells({Sticker("UF", Face::kU), Sticker("UF", Face::kF)}));
}

TEST(NetCheckTest, BothPlacesHoldingOnePiecesColoursAreNamed) {
  test::Net net = test::SolvedNet(test::kStandardColours);
  Paint(net, Sticker("UR", Face::kR), 'V');  // UR now shows U and F: the colours of UF
  NetCheck check = CheckNet(GridOf(net), true);
  ASSERT_EQ(check.pieces.size(), 2u);
  EXPECT_EQ(check.pieces[0].place, "UF");
  EXPECT_EQ(check.pieces[0].kind, ImpossiblePiece::Kind::kTwice);
  EXPECT_EQ(check.pieces[1].place, "RU");
  EXPECT_EQ(check.pieces[1].kind, ImpossiblePiece::Kind::kTwice);
}

constexpr const char* kCornerPlaces[] = {"LDF", "LDB", "LUF", "LUB", "RDF", "RDB", "RUF", "RUB"};
constexpr const char* kEdgePlaces[] = {"LD", "LU", "LF", "LB", "RD", "RU",
                                       "RF", "RB", "DF", "DB", "UF", "UB"};

std::vector<test::Cell> CellsOfPlace(std::string_view place) {
  std::vector<test::Cell> cells;
  for (Face face : test::PositionFaces(place)) cells.push_back(Sticker(std::string(place).c_str(), face));
  return cells;
}

// What the check must name: place and kind, its cells are the place's own.
struct Expected {
  std::string place;
  ImpossiblePiece::Kind kind;
};

// A fault made on a random real cube, and the pieces it must be reported as.
using Fault = std::vector<Expected> (*)(test::Net& net, test::Choices& choices);

// An edge painted with one colour on both stickers.
std::vector<Expected> OneColourTwice(test::Net& net, test::Choices& choices) {
  const std::string place = kEdgePlaces[choices.Below(12)];
  const std::vector<test::Cell> cells = CellsOfPlace(place);
  Paint(net, cells[1], net.At(cells[0].row, cells[0].col));
  return {{place, ImpossiblePiece::Kind::kUnknown}};
}

// One piece's colours painted over another of its kind; the copy is
// sometimes turned in its place.
std::vector<Expected> PieceCopied(test::Net& net, test::Choices& choices) {
  const bool corners = choices.Below(2) == 0;
  const int count = corners ? 8 : 12;
  const char* const* places = corners ? kCornerPlaces : kEdgePlaces;
  const int from = choices.Below(count);
  const int to = (from + 1 + choices.Below(count - 1)) % count;
  const std::vector<test::Cell> source = CellsOfPlace(places[from]);
  const std::vector<test::Cell> target = CellsOfPlace(places[to]);
  const int turn = choices.Below(static_cast<int>(source.size()));
  std::vector<char> colours;
  for (const test::Cell& cell : source) colours.push_back(net.At(cell.row, cell.col));
  for (std::size_t i = 0; i < target.size(); ++i) {
    Paint(net, target[i], colours[(i + turn) % colours.size()]);
  }
  std::vector<Expected> expected = {{places[from], ImpossiblePiece::Kind::kTwice},
                                    {places[to], ImpossiblePiece::Kind::kTwice}};
  return expected;
}

// Two stickers of one corner exchanged: the right colours in mirror order.
std::vector<Expected> CornerMirrored(test::Net& net, test::Choices& choices) {
  const std::string place = kCornerPlaces[choices.Below(8)];
  const std::vector<test::Cell> cells = CellsOfPlace(place);
  const int first = choices.Below(3);
  const int second = (first + 1 + choices.Below(2)) % 3;
  const char kept = net.At(cells[first].row, cells[first].col);
  Paint(net, cells[first], net.At(cells[second].row, cells[second].col));
  Paint(net, cells[second], kept);
  return {{place, ImpossiblePiece::Kind::kMirrored}};
}

TEST(NetCheckTest, EachFaultOfARandomCubeNamesExactlyItsPiecesAndTheirCells) {
  const struct {
    const char* name;
    Fault fault;
  } faults[] = {
      {"one colour twice", OneColourTwice},
      {"piece copied", PieceCopied},
      {"corner mirrored", CornerMirrored},
  };
  test::Random random(23);
  for (const auto& fault : faults) {
    for (int i = 0; i < 40; ++i) {
      const test::Net frame = test::SolvedNet(test::kStandardColours);
      test::Net net = test::RenderCubies(test::RandomCubies(random), test::kStandardColours, frame);
      std::vector<Expected> expected = fault.fault(net, random);
      std::sort(expected.begin(), expected.end(),
                [](const Expected& a, const Expected& b) { return a.place < b.place; });
      NetCheck check = CheckNet(GridOf(net), true);
      std::sort(check.pieces.begin(), check.pieces.end(),
                [](const ImpossiblePiece& a, const ImpossiblePiece& b) { return a.place < b.place; });
      ASSERT_EQ(check.pieces.size(), expected.size()) << fault.name << "\n" << test::Describe(net);
      for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(check.pieces[p].place, expected[p].place) << fault.name;
        EXPECT_EQ(check.pieces[p].kind, expected[p].kind) << fault.name << " " << expected[p].place;
        std::vector<std::pair<int, int>> cells = check.pieces[p].cells;
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(cells, Cells(CellsOfPlace(expected[p].place))) << fault.name;
      }
    }
  }
}

TEST(NetCheckTest, PiecesAreJudgedOnlyOnceEveryStickerHasAColourAndTheCentresDiffer) {
  test::Net unpainted = test::SolvedNet(test::kStandardColours);
  Paint(unpainted, Sticker("UF", Face::kU), '?');
  Paint(unpainted, Sticker("RUF", Face::kU), 'v');
  NetCheck check = CheckNet(GridOf(unpainted), true);
  EXPECT_EQ(check.others, 1);
  EXPECT_EQ(check.counts[0], 10);
  EXPECT_TRUE(check.pieces.empty());

  test::Net wrong = test::SolvedNet(test::kStandardColours);
  Paint(wrong, Sticker("UF", Face::kU), 'V');
  EXPECT_TRUE(CheckNet(GridOf(wrong), false).pieces.empty());
}

}  // namespace
}  // namespace qaro
