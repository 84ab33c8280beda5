#include "scan/face_fix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/random_cube.h"

namespace qaro::scan {
namespace {

std::string RandomCubeNet(test::Random& choices) {
  const test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
  return test::ToFileBytes(
      test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours)));
}

// The cells whose bytes differ, found by the test's own reading of the net.
std::vector<NetCell> ChangedCells(const std::string& a, const std::string& b) {
  std::vector<NetCell> cells;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 12; ++c)
      if (a[(r - 1) * 14 + c - 1] != b[(r - 1) * 14 + c - 1]) cells.push_back({r, c});
  return cells;
}

std::string SwapCells(std::string net, NetCell x, NetCell y) {
  std::swap(net[(x.row - 1) * 14 + x.column - 1], net[(y.row - 1) * 14 + y.column - 1]);
  return net;
}

// One face photographed turned: its stickers turned in the net. The fix is
// that face, turned back, and the cube as it was.
TEST(FaceFix, FindsTheFaceTakenTurned) {
  test::Random choices(21);
  for (char face : {'U', 'L', 'F', 'R', 'B', 'D'}) {
    for (int quarters = 1; quarters <= 3; ++quarters) {
      std::string net = RandomCubeNet(choices);
      std::string scanned = TurnFaceStickers(net, face, quarters);
      FaceFix fix = FixFace(scanned);
      EXPECT_EQ(fix.turns, (std::vector<FaceTurn>{{face, 4 - quarters}})) << face << quarters;
      EXPECT_EQ(fix.swapped, "") << face << quarters;
      EXPECT_EQ(fix.net, net) << face << quarters;
      EXPECT_EQ(fix.cells, ChangedCells(net, scanned)) << face << quarters;
    }
  }
}

// The mistakes a scan makes at once: two faces held turned (U and D both a
// half turn round among them), two centres read in each other's colour
// (opposite faces, as red and orange are, and neighbours), and a centre
// swap with a face held turned. The fix undoes all of it, and names every
// sticker it changes.
TEST(FaceFix, FindsTwoMistakesAtOnce) {
  const NetCell u{2, 5}, l{5, 2}, f{5, 5}, r{5, 8}, b{5, 11}, d{8, 5};
  struct Case {
    const char* name;
    std::vector<FaceTurn> turned;  // as held
    NetCell swap_a, swap_b;        // {0, 0}: no swap
    std::vector<FaceTurn> fix;
    std::string swapped;
  };
  const Case cases[] = {
      {"U and D a half turn", {{'U', 2}, {'D', 2}}, {}, {}, {{'U', 2}, {'D', 2}}, ""},
      {"L a quarter, B three", {{'L', 1}, {'B', 3}}, {}, {}, {{'L', 3}, {'B', 1}}, ""},
      {"centres of R and L", {}, r, l, {}, "LR"},
      {"centres of U and F", {}, u, f, {}, "UF"},
      {"centres of F and B, D a quarter", {{'D', 1}}, f, b, {{'D', 3}}, "FB"},
      {"centres of U and D", {}, u, d, {}, "UD"},
      {"centres of R and L, only R in doubt", {}, r, l, {}, "LR"},
  };
  test::Random choices(33);
  for (const Case& c : cases) {
    std::string net = RandomCubeNet(choices);
    std::string scanned = net;
    for (const FaceTurn& t : c.turned) scanned = TurnFaceStickers(scanned, t.face, t.quarters);
    if (c.swap_a.row != 0) scanned = SwapCells(scanned, c.swap_a, c.swap_b);
    // The scan is unsure of the two centres it swapped, and of a third;
    // or of one of them only.
    std::vector<NetCell> doubtful = {{5, 5}};
    if (c.swap_a.row != 0) doubtful = {c.swap_a, c.swap_b, {2, 5}};
    if (std::string(c.name).find("only R") != std::string::npos) doubtful = {r};
    FaceFix fix = FixFace(scanned, doubtful);
    EXPECT_EQ(fix.turns, c.fix) << c.name;
    EXPECT_EQ(fix.swapped, c.swapped) << c.name;
    EXPECT_EQ(fix.net, net) << c.name;
    EXPECT_EQ(fix.cells, ChangedCells(net, scanned)) << c.name;
  }
}

// Two faces shown in each other's turn, each held as the person happened
// to hold it: their pictures trade places (sticker for sticker in the
// order a picture is read) and turn there. The fix puts both back, names
// the two faces in the order U L F R B D, and names every sticker it
// changes.
TEST(FaceFix, FindsTwoFacesShownInEachOthersTurn) {
  struct Case {
    char a, b;        // the faces asked for, in the scan order F R B L U D
    int held_a, held_b;  // quarters each picture is turned in the other's place
    const char* exchanged;
  };
  const Case cases[] = {
      {'L', 'U', 0, 0, "UL"}, {'L', 'U', 1, 0, "UL"}, {'F', 'R', 2, 3, "FR"},
      {'U', 'D', 2, 2, "UD"}, {'R', 'D', 0, 1, "RD"}, {'B', 'L', 3, 1, "LB"},
  };
  test::Random choices(44);
  for (const Case& c : cases) {
    std::string net = RandomCubeNet(choices);
    std::string shown = net;
    const std::string order = kScanFaces;
    const int fa = static_cast<int>(order.find(c.a)), fb = static_cast<int>(order.find(c.b));
    for (int i = 0; i < 9; ++i)
      shown = SwapCells(shown, ScanCells()[9 * fa + i], ScanCells()[9 * fb + i]);
    shown = TurnFaceStickers(TurnFaceStickers(shown, c.a, c.held_a), c.b, c.held_b);
    FaceFix fix = FixFace(shown);
    EXPECT_EQ(fix.exchanged, c.exchanged) << c.a << c.b;
    EXPECT_EQ(fix.swapped, "") << c.a << c.b;
    EXPECT_EQ(fix.net, net) << c.a << c.b;
    EXPECT_EQ(fix.cells, ChangedCells(net, shown)) << c.a << c.b;
  }
}

TEST(FaceFix, NoneWhenNoneIsNeededOrNoTurnHelps) {
  test::Random choices(4);
  std::string solvable = RandomCubeNet(choices);
  // Two stickers of different pieces exchanged: a misread, no turned face.
  std::string misread = solvable;
  std::swap(misread[3], misread[14 * 3 + 3]);
  std::string same_centres = solvable;
  same_centres[14 * 4 + 4] = same_centres[14 * 1 + 4];
  for (const std::string& net : {solvable, misread, same_centres}) {
    FaceFix fix = FixFace(net);
    EXPECT_TRUE(fix.turns.empty());
    EXPECT_EQ(fix.swapped, "");
    EXPECT_EQ(fix.net, "");
    EXPECT_TRUE(fix.cells.empty());
  }
}

TEST(FaceFix, TurningStickersFollowsTheNetsDrawing) {
  // Each face cell marked by its own byte; the F block is rows 4-6,
  // columns 4-6.
  std::string net;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 12; ++c) net.push_back(static_cast<char>('!' + r * 12 % 90 + c));
    net.append("\r\n");
  }
  std::string turned = TurnFaceStickers(net, 'F', 1);
  auto cell = [](const std::string& text, int row, int col) { return text[(row - 1) * 14 + col - 1]; };
  // Clockwise: the top-left sticker goes to the top-right, the bottom-left
  // to the top-left; the centre and every other cell stay.
  EXPECT_EQ(cell(turned, 4, 6), cell(net, 4, 4));
  EXPECT_EQ(cell(turned, 4, 4), cell(net, 6, 4));
  EXPECT_EQ(cell(turned, 5, 6), cell(net, 4, 5));
  EXPECT_EQ(cell(turned, 5, 5), cell(net, 5, 5));
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 12; ++c) {
      if (r < 4 || r > 6 || c < 4 || c > 6) {
        EXPECT_EQ(cell(turned, r, c), cell(net, r, c)) << r << " " << c;
      }
    }
  }
  EXPECT_EQ(TurnFaceStickers(net, 'F', 4), net);
  EXPECT_EQ(TurnFaceStickers(TurnFaceStickers(net, 'B', 3), 'B', 1), net);
  EXPECT_EQ(TurnFaceStickers(net, 'X', 1), net);
}

}  // namespace
}  // namespace qaro::scan
