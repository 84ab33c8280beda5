#include "cube/cube.h"

#include <gtest/gtest.h>

namespace qaro {
namespace {

// A cube whose every cubie carries its own colour set.
CubeState Distinct() {
  CubeState cube;
  char next = 'a';
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        cube.at(x, y, z) = Cubie{next, kFiller, kFiller};
        ++next;
      }
  return cube;
}

TEST(FindPieceTest, FindsEveryCubieAtItsPlace) {
  CubeState cube = Distinct();
  PositionTable positions;
  positions.Fill();
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        EXPECT_EQ(FindPiece(cube, positions, cube.at(x, y, z)), (Position{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                   static_cast<std::uint8_t>(z)}));
      }
}

TEST(FindPieceTest, ComparesColourSets) {
  CubeState cube;  // all filler
  cube.at(1, 3, 1) = Cubie{'A', 'B', 'C'};  // LUF
  cube.at(2, 3, 1) = Cubie{kFiller, 'A', 'B'};  // UF
  cube.at(3, 2, 2) = Cubie{'A', kFiller, kFiller};  // R
  cube.at(1, 1, 1) = Cubie{'Q', 'Q', 'R'};  // LDF
  cube.at(1, 2, 3) = Cubie{'p', kFiller, 'v'};  // LB
  PositionTable positions;
  positions.Fill();
  struct Case {
    Cubie colours;
    Position expected;
  };
  const Case cases[] = {
      {{'C', 'A', 'B'}, PositionNamed("LUF")},     // a corner whatever its twist
      {{'B', kFiller, 'A'}, PositionNamed("UF")},  // an edge whatever its flip
      {{'A', 'B', 'A'}, Position{}},               // two colours do not match an edge
      {{kFiller, 'A', kFiller}, PositionNamed("R")},
      {{'A', 'A', kFiller}, PositionNamed("R")},  // repetition does not count
      {{'Q', 'R', 'R'}, PositionNamed("LDF")},
      {{'Z', 'Y', 'X'}, Position{}},
      {{'p', kFiller, 'v'}, PositionNamed("LB")},
      // "0" and "6" are "p" and "v" without their 0x40 bit: no match.
      {{'0', kFiller, 'v'}, Position{}},
      {{'p', kFiller, '6'}, Position{}},
      // Every filler-only cubie matches; the last in x, y, z order wins.
      {{kFiller, kFiller, kFiller}, PositionNamed("RUB")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPiece(cube, positions, c.colours), c.expected) << c.colours.x << c.colours.y << c.colours.z;
  }
}

TEST(FindPieceTest, LastMatchInScanOrderWins) {
  CubeState cube = Distinct();
  cube.at(1, 3, 1) = Cubie{'!', kFiller, kFiller};
  cube.at(3, 1, 1) = Cubie{'!', kFiller, kFiller};
  PositionTable positions;
  positions.Fill();
  EXPECT_EQ(FindPiece(cube, positions, Cubie{'!', kFiller, kFiller}), (Position{3, 1, 1}));
}

TEST(CopyRuleTest, EachKeepsItsFacetAndExchangesTheOtherTwo) {
  const Cubie source{'x', 'y', 'z'};
  Cubie destination;
  CopyKeepX(source, destination);
  EXPECT_EQ(destination, (Cubie{'x', 'z', 'y'}));
  CopyKeepY(source, destination);
  EXPECT_EQ(destination, (Cubie{'z', 'y', 'x'}));
  CopyKeepZ(source, destination);
  EXPECT_EQ(destination, (Cubie{'y', 'x', 'z'}));
}

}  // namespace
}  // namespace qaro
