// How long the scanner's work takes: reading the nine stickers of one
// guide picture (done for every camera frame), the balanced assignment of
// the 54 stickers, the whole decision of a scanned cube, and finding a face
// taken turned. The page's goals hold at four times slower than this
// machine: a frame's read under 2 ms here, the assignment under 1.2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "scan/balanced_assignment.h"
#include "scan/classifier.h"
#include "scan/colour.h"
#include "scan/face_fix.h"
#include "scan/face_reader.h"
#include "scan/guide_square.h"
#include "tests/support/face_renderer.h"
#include "tests/support/random_cube.h"
#include "tests/support/scan_trial.h"

namespace {

using namespace qaro;

using test::kGuideSide;

test::Net ScannedNet() {
  test::Random choices(1);
  const test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
  return test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours));
}

// The guide pictures of a cube's six faces in warm light.
std::vector<std::vector<std::uint8_t>> GuidePictures() {
  return test::GuidePictures(ScannedNet(), *test::FindLighting("warm"), 1);
}

void BM_ReadFace(benchmark::State& state) {
  std::vector<std::uint8_t> guide = GuidePictures()[0];
  for (auto _ : state) benchmark::DoNotOptimize(scan::ReadFace({guide, kGuideSide, kGuideSide}));
}
BENCHMARK(BM_ReadFace)->Unit(benchmark::kMicrosecond);

// All 54 stickers against the six colours, nine places each.
void BM_BalancedAssignment54(benchmark::State& state) {
  scan::CubeColours colours = test::ReadGuides(GuidePictures());
  std::vector<std::vector<double>> cost(54, std::vector<double>(6));
  for (int i = 0; i < 54; ++i) {
    scan::Lab a = scan::ToLab(scan::ToLinear(colours[i]));
    for (int f = 0; f < 6; ++f) {
      scan::Lab b = scan::ToLab(scan::ToLinear(colours[scan::CentreIndex(f)]));
      cost[i][f] = std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(scan::BalancedAssignment(cost));
}
BENCHMARK(BM_BalancedAssignment54)->Unit(benchmark::kMicrosecond);

void BM_ClassifyCube(benchmark::State& state) {
  scan::CubeColours colours = test::ReadGuides(GuidePictures());
  for (auto _ : state) benchmark::DoNotOptimize(scan::Classify(colours));
}
BENCHMARK(BM_ClassifyCube)->Unit(benchmark::kMicrosecond);

// A camera frame's guide square as the browser copies it out of a 640 x 480
// frame (luma 288 x 288, the colour differences 144 x 144) averaged down to
// the small picture: done for every frame before the face is read.
void BM_ShrinkGuideSquare(benchmark::State& state) {
  constexpr int kSide = 288, kHalf = kSide / 2;
  std::vector<std::uint8_t> bytes(kSide * kSide + 2 * kHalf * kHalf);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  scan::FrameSquare square{{{{0, 1, kSide, kSide}, {kSide * kSide, 1, kHalf, kHalf},
                             {kSide * kSide + kHalf * kHalf, 1, kHalf, kHalf}}},
                           scan::FrameColours::kBt601,
                           false};
  for (auto _ : state) benchmark::DoNotOptimize(scan::ShrinkSquare(bytes, square, kGuideSide));
}
BENCHMARK(BM_ShrinkGuideSquare)->Unit(benchmark::kMicrosecond);

void BM_FixTurnedFace(benchmark::State& state) {
  std::string net = scan::TurnFaceStickers(test::ToFileBytes(ScannedNet()), 'D', 1);
  for (auto _ : state) benchmark::DoNotOptimize(scan::FixFace(net));
}
BENCHMARK(BM_FixTurnedFace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
