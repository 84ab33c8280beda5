// The scanner on whole rendered cubes, a few per kind of light, taken as the
// page takes them: each face judged when it is asked for, the 54 decided
// together, and a fix offered. One row per light reports cubes right, told
// (every wrong sticker outlined), stuck (a face not taken, held again, not
// taken again), wrong in silence, rings per right cube and faces held again; the figures tool
// (tests/tools/scan_figures_main.cpp) runs thousands for the README.
#include <gtest/gtest.h>

#include <cstdio>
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
  std::printf("%-9s cubes %ld: right %ld, told %ld, stuck %ld, wrong in silence %ld, rings per right cube %.2f, faces held again %ld\n",
              std::string(GetParam()).c_str(), tally.cubes, tally.cubes_right, tally.cubes_told,
              tally.cubes_stuck, tally.cubes_silent, tally.RingsPerRightCube(), tally.held_again);
  EXPECT_EQ(tally.cubes_stuck, 0);
  EXPECT_EQ(tally.cubes_silent, 0);
  EXPECT_EQ(tally.wrong_unmarked, 0);
  EXPECT_GE(tally.cubes_right, kCubes - 1);
  // A ring means "check this one": on a cube that came out right, at most
  // one on average.
  EXPECT_LE(tally.RingsPerRightCube(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(ByLight, ScanAccuracy,
                         testing::Values("daylight", "warm", "warm-dim", "dim", "bright", "mixed",
                                         "harsh"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           std::string name(info.param);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace qaro::test
