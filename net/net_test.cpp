#include "net/net.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/applet_order.h"

namespace qaro {
namespace {

std::string Row(const NetGrid& grid, int r) { return std::string(grid[r].data(), 12); }

struct ReadCase {
  const char* name;
  std::string file;
  std::vector<std::string> rows;  // the nine expected grid rows
};

std::string Nine(const std::string& line) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += line;
  return text;
}

const std::string kZ(12, '\x1a');

TEST(LoadCubeTest, ReadingRule) {
  const std::string row = "ABCDEFGHIJKL";
  const ReadCase cases[] = {
      {"nine lines of twelve", Nine(row + "\r\n"), std::vector<std::string>(9, row)},
      {"text after column 12 and extra lines", Nine(row + "xyz\r\n") + "more\r\n",
       std::vector<std::string>(9, row)},
      // Column 12 takes the CR; the skip eats the LF and the next line.
      {"eleven characters", "ABCDEFGHIJK\r\nskipped\r\n" + Nine(row + "\r\n"),
       {"ABCDEFGHIJK\r", row, row, row, row, row, row, row, row}},
      {"ten characters", "ABCDEFGHIJ\r\nskipped\r\n" + Nine(row + "\r\n"),
       {"ABCDEFGHIJ\r\n", row, row, row, row, row, row, row, row}},
      // Fewer than ten: the reads run into the next line, its rest is skipped.
      {"eight characters", "ABCDEFGH\r\nabcdefgh\r\n" + Nine(row + "\r\n"),
       {"ABCDEFGH\r\nab", row, row, row, row, row, row, row, row}},
      {"line ends of LF alone", Nine(row + "\n"), {row, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ}},
      {"two lines", row + "\r\n" + row + "\r\n", {row, row, kZ, kZ, kZ, kZ, kZ, kZ, kZ}},
      {"short last line without line end", row + "\r\nABC",
       {row, "ABC" + std::string(9, '\x1a'), kZ, kZ, kZ, kZ, kZ, kZ, kZ}},
      {"empty file", "", {kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ, kZ}},
      // A Ctrl-Z byte is read like any other; the skip stops in front of it.
      {"Ctrl-Z inside a line", row + "x\x1ay\r\n" + Nine(row + "\r\n"),
       {row, "\x1ay\r\nABCDEFGH", row, row, row, row, row, row, row}},
      // A CR ends a line even without an LF after it.
      {"CR alone", Nine(row + "\r"), std::vector<std::string>(9, row)},
      {"NUL and high bytes", Nine(std::string("\0\xff\x80 .+abcdefg", 12) + "\r\n"),
       std::vector<std::string>(9, std::string("\0\xff\x80 .+abcdefg", 12))},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const NetGrid whole = ParseNet(c.file);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(Row(whole, r), c.rows[r]) << "row " << r + 1;
    // The same grid when the file comes one byte at a time.
    NetParser parser;
    for (char byte : c.file) parser.Feed(std::string_view(&byte, 1));
    parser.End();
    EXPECT_EQ(parser.grid(), whole);
  }
}

// A net whose 54 face cells all hold different characters, frame cells '.'.
std::string DistinctNet() {
  std::string text;
  char next = 'A';
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 12; ++c) {
      bool face = (r >= 4 && r <= 6) || (c >= 4 && c <= 6);
      text += face ? next++ : '.';
      if (next == '[') next = 'a';
      if (next == '{') next = '0';
    }
    text += "\r\n";
  }
  return text;
}

// The facet that a name like "LUB U" picks: the position, then the face its
// facet points to.
char FacetNamed(const CubeState& cube, const std::string& name) {
  int x = 2, y = 2, z = 2;
  std::size_t blank = name.find(' ');
  for (char c : name.substr(0, blank)) {
    if (c == 'L') x = 1;
    if (c == 'R') x = 3;
    if (c == 'D') y = 1;
    if (c == 'U') y = 3;
    if (c == 'F') z = 1;
    if (c == 'B') z = 3;
  }
  const Cubie& cubie = cube.at(x, y, z);
  char face = name[blank + 1];
  if (face == 'L' || face == 'R') return cubie.x;
  if (face == 'D' || face == 'U') return cubie.y;
  return cubie.z;
}

struct NamedCell {
  int row;
  int column;
  const char* facet;
};

// The cell map as the net's drawing names it.
const NamedCell kNamedCells[] = {
    {1, 4, "LUB U"}, {1, 5, "UB U"},  {1, 6, "RUB U"},  {2, 4, "LU U"},   {2, 5, "U U"},
    {2, 6, "RU U"},  {3, 4, "LUF U"}, {3, 5, "UF U"},   {3, 6, "RUF U"},  {4, 1, "LUB L"},
    {4, 2, "LU L"},  {4, 3, "LUF L"}, {4, 4, "LUF F"},  {4, 5, "UF F"},   {4, 6, "RUF F"},
    {4, 7, "RUF R"}, {4, 8, "RU R"},  {4, 9, "RUB R"},  {4, 10, "RUB B"}, {4, 11, "UB B"},
    {4, 12, "LUB B"}, {5, 1, "LB L"}, {5, 2, "L L"},    {5, 3, "LF L"},   {5, 4, "LF F"},
    {5, 5, "F F"},   {5, 6, "RF F"},  {5, 7, "RF R"},   {5, 8, "R R"},    {5, 9, "RB R"},
    {5, 10, "RB B"}, {5, 11, "B B"},  {5, 12, "LB B"},  {6, 1, "LDB L"},  {6, 2, "LD L"},
    {6, 3, "LDF L"}, {6, 4, "LDF F"}, {6, 5, "DF F"},   {6, 6, "RDF F"},  {6, 7, "RDF R"},
    {6, 8, "RD R"},  {6, 9, "RDB R"}, {6, 10, "RDB B"}, {6, 11, "DB B"},  {6, 12, "LDB B"},
    {7, 4, "LDF D"}, {7, 5, "DF D"},  {7, 6, "RDF D"},  {8, 4, "LD D"},   {8, 5, "D D"},
    {8, 6, "RD D"},  {9, 4, "LDB D"}, {9, 5, "DB D"},   {9, 6, "RDB D"},
};

TEST(LoadCubeTest, CellMap) {
  CubeData data = LoadCube(ParseNet(DistinctNet()));
  for (const NamedCell& cell : kNamedCells) {
    EXPECT_EQ(FacetNamed(data.cube_state, cell.facet),
              data.net_grid[cell.row - 1][cell.column - 1])
        << cell.facet;
  }
  // The 27 facets that do not exist hold the filler.
  int fillers = 0;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Cubie& c = data.cube_state.at(x, y, z);
        fillers += (c.x == kFiller) + (c.y == kFiller) + (c.z == kFiller);
        EXPECT_EQ(c.x == kFiller, x == 2);
      }
  EXPECT_EQ(fillers, 27);
}

TEST(LoadCubeTest, GoalHasTheCentreColours) {
  CubeData data = LoadCube(ParseNet(DistinctNet()));
  const CubeState& cube = data.cube_state;
  const CubeState& goal = data.goal_state;
  EXPECT_EQ(goal.at(1, 3, 1), (Cubie{cube.at(1, 2, 2).x, cube.at(2, 3, 2).y, cube.at(2, 2, 1).z}));
  EXPECT_EQ(goal.at(3, 1, 3), (Cubie{cube.at(3, 2, 2).x, cube.at(2, 1, 2).y, cube.at(2, 2, 3).z}));
  EXPECT_EQ(goal.at(2, 3, 3), (Cubie{kFiller, cube.at(2, 3, 2).y, cube.at(2, 2, 3).z}));
  EXPECT_EQ(goal.at(2, 2, 1), (Cubie{kFiller, kFiller, cube.at(2, 2, 1).z}));
  EXPECT_EQ(goal.at(2, 2, 2), (Cubie{}));
}

TEST(PictureTest, PictureReproducesTheInputAndKeepsTheFrame) {
  CubeData data = LoadCube(ParseNet(DistinctNet()));
  EXPECT_EQ(Picture(data.cube_state, data.net_grid), DistinctNet());
}

// Applet entry n (from 1) shows the sticker of the net cell that the test
// support's applet order names.
TEST(LoadCubeTest, AppletOrder) {
  const std::array<test::Cell, 54> cells = test::AppletCells();
  for (int n = 1; n <= 54; ++n) {
    std::string net;
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 12; ++c) {
        net += (r == cells[n - 1].row && c == cells[n - 1].col) ? 'v' : 'x';
      }
      net += "\r\n";
    }
    CubeData data = LoadCube(ParseNet(net));
    std::string expected(54, 'g');
    expected[n - 1] = 'a';
    EXPECT_EQ(std::string(data.applet_codes.data(), 54), expected) << "entry " << n;
  }
}

TEST(ColourCodeTest, LettersInEitherCase) {
  const std::string letters = "VBRAPGvbrapg+x\x1a ";
  const std::string codes = "abcdefabcdefgggg";
  for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(ColourCode(letters[i]), codes[i]);
}

}  // namespace
}  // namespace qaro
