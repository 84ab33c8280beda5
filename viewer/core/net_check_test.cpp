#include "viewer/core/net_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/net_model.h"

namespace qaro {
namespace {

using test::Face;

// U = A, L = P, F = V, R = R, B = B, D = G.
const test::FaceColours kColours = {'A', 'P', 'V', 'R', 'B', 'G'};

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
  NetCheck check = CheckNet(GridOf(test::SolvedNet(kColours)), true);
  EXPECT_EQ(check.counts, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(check.others, 0);
  EXPECT_TRUE(check.pieces.empty());
}

TEST(NetCheckTest, AnEdgeShowingOneColourTwiceIsNoPiece) {
  test::Net net = test::SolvedNet(kColours);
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

TEST(NetCheckTest, TheSecondPlaceHoldingOnePiecesColoursIsNamed) {
  test::Net net = test::SolvedNet(kColours);
  Paint(net, Sticker("UR", Face::kR), 'V');  // UR now shows U and F: the colours of UF
  NetCheck check = CheckNet(GridOf(net), true);
  ASSERT_EQ(check.pieces.size(), 1u);
  EXPECT_EQ(check.pieces[0].place, "RU");
  EXPECT_EQ(check.pieces[0].kind, ImpossiblePiece::Kind::kTwice);
}

TEST(NetCheckTest, PiecesAreJudgedOnlyOnceEveryStickerHasAColourAndTheCentresDiffer) {
  test::Net unpainted = test::SolvedNet(kColours);
  Paint(unpainted, Sticker("UF", Face::kU), '?');
  Paint(unpainted, Sticker("RUF", Face::kU), 'v');
  NetCheck check = CheckNet(GridOf(unpainted), true);
  EXPECT_EQ(check.others, 1);
  EXPECT_EQ(check.counts[0], 10);
  EXPECT_TRUE(check.pieces.empty());

  test::Net wrong = test::SolvedNet(kColours);
  Paint(wrong, Sticker("UF", Face::kU), 'V');
  EXPECT_TRUE(CheckNet(GridOf(wrong), false).pieces.empty());
}

}  // namespace
}  // namespace qaro
