#include "scan/face_fix.h"

#include <gtest/gtest.h>

#include "tests/support/random_cube.h"

namespace qaro::scan {
namespace {

std::string RandomCubeNet(test::Random& choices) {
  const test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
  return test::ToFileBytes(
      test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours)));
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
      EXPECT_EQ(fix.face, face) << face << quarters;
      EXPECT_EQ(fix.quarters, 4 - quarters) << face << quarters;
      EXPECT_EQ(fix.net, net) << face << quarters;
    }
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
    EXPECT_EQ(fix.face, 0);
    EXPECT_EQ(fix.quarters, 0);
    EXPECT_EQ(fix.net, "");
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
