#include "scan/scan_order.h"

#include <gtest/gtest.h>

#include "tests/support/net_model.h"

namespace qaro::scan {
namespace {

test::Face FaceOfLetter(char letter) {
  for (test::Face face : test::kFaces)
    if (test::FaceLetter(face) == letter) return face;
  return test::Face::kU;
}

// Each face's picture is its block of the net, row by row, in the order
// F R B L U D: the test model's own net drawing says where the blocks are.
TEST(ScanOrder, EachPictureIsItsFaceBlockRowByRow) {
  ASSERT_EQ(std::string(kScanFaces), "FRBLUD");
  for (int f = 0; f < 6; ++f) {
    test::Cell centre = test::CentreCell(FaceOfLetter(kScanFaces[f]));
    EXPECT_EQ(CentreIndex(f), 9 * f + 4);
    for (int i = 0; i < 9; ++i) {
      NetCell expected{centre.row - 1 + i / 3, centre.col - 1 + i % 3};
      EXPECT_EQ(ScanCells()[9 * f + i], expected) << kScanFaces[f] << " " << i;
    }
  }
}

}  // namespace
}  // namespace qaro::scan
