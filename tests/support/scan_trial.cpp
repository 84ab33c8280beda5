#include "tests/support/scan_trial.h"

#include "scan/classifier.h"
#include "scan/face_reader.h"
#include "scan/scan_order.h"
#include "tests/support/random_cube.h"
#include "tests/support/scan_film.h"

namespace qaro::test {

namespace {

// The picture the page would crop: 160 pixels square, so the guide is the
// 96 pixels the page hands the scanner.
constexpr int kPicture = 160;

// A reachable cube in the six colours, laid on the faces in any order.
Net RandomScannedCube(std::uint64_t seed) {
  Random choices(seed);
  FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  for (int i = 5; i > 0; --i) std::swap(colours[i], colours[choices.Below(i + 1)]);
  return RenderCubies(RandomCubies(choices), colours, SolvedNet(colours));
}

}  // namespace

std::vector<std::vector<std::uint8_t>> GuidePictures(const Net& net,
                                                     const LightingCondition& condition,
                                                     std::uint64_t seed) {
  std::vector<Take> takes = ScanOrderTakes();
  Scene scene = DrawScene(condition, seed, static_cast<int>(takes.size()));
  FilmSettings settings{.width = kPicture, .height = kPicture};
  std::vector<std::vector<std::uint8_t>> guides;
  for (int f = 0; f < 6; ++f) {
    guides.push_back(GuideSquare(TakePicture(net, scene, takes, f, settings, seed), kGuideSide));
  }
  return guides;
}

scan::CubeColours ReadGuides(const std::vector<std::vector<std::uint8_t>>& guides) {
  scan::CubeColours colours{};
  for (int f = 0; f < 6; ++f) {
    scan::FaceColours face = scan::ReadFace({guides[f], kGuideSide, kGuideSide});
    for (int i = 0; i < 9; ++i) colours[f * 9 + i] = face[i];
  }
  return colours;
}

ScanTrial ScanRenderedCube(const LightingCondition& condition, std::uint64_t seed) {
  Net net = RandomScannedCube(seed);
  scan::CubeColours colours = ReadGuides(GuidePictures(net, condition, seed));
  scan::ScannedCube cube = scan::Classify(colours);
  ScanTrial trial;
  for (int i = 0; i < scan::kStickers; ++i) {
    scan::NetCell cell = scan::ScanCells()[i];
    bool wrong = cube.letters[i] != net.At(cell.row, cell.column);
    trial.wrong += wrong;
    trial.wrong_unmarked += wrong && !cube.doubtful[i];
    trial.doubtful += cube.doubtful[i];
  }
  return trial;
}

void ScanTally::Add(const ScanTrial& trial) {
  ++cubes;
  wrong += trial.wrong;
  cubes_right += trial.wrong == 0;
  wrong_unmarked += trial.wrong_unmarked;
  doubtful += trial.doubtful;
}

void ScanTally::Add(const ScanTally& other) {
  cubes += other.cubes;
  wrong += other.wrong;
  cubes_right += other.cubes_right;
  wrong_unmarked += other.wrong_unmarked;
  doubtful += other.doubtful;
}

}  // namespace qaro::test
