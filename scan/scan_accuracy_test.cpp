// The scanner on whole rendered cubes, a few per kind of light: the figures
// tool (tests/tools/scan_figures_main.cpp) runs thousands for the README.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/face_renderer.h"
#include "tests/support/scan_trial.h"

namespace qaro::test {
namespace {

class ScanAccuracy : public testing::TestWithParam<std::string_view> {};

TEST_P(ScanAccuracy, CubesComeBackAndEveryWrongStickerIsOutlined) {
  const LightingCondition* condition = FindLighting(GetParam());
  ASSERT_NE(condition, nullptr);
  // Other cubes than the figures tool's first thousands.
  constexpr std::uint64_t kFirstSeed = 900000;
  constexpr int kCubes = 12;
  ScanTally tally;
  for (int n = 0; n < kCubes; ++n) tally.Add(ScanRenderedCube(*condition, kFirstSeed + n));
  EXPECT_EQ(tally.wrong_unmarked, 0);
  EXPECT_GE(tally.cubes_right, kCubes - 1);
  // Outlining every sticker would hide the wrong ones: few are outlined.
  EXPECT_LE(tally.doubtful, kCubes);
}

INSTANTIATE_TEST_SUITE_P(ByLight, ScanAccuracy,
                         testing::Values("daylight", "warm", "dim", "bright", "mixed", "harsh"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace qaro::test
