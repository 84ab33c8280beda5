#include "tests/support/scan_trial.h"

#include "scan/classifier.h"
#include "scan/face_fix.h"
#include "scan/face_judge.h"
#include "scan/face_reader.h"
#include "scan/scan_order.h"

#include <array>
#include <string>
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
  std::vector<Take> again = ScanOrderTakes();
  takes.insert(takes.end(), again.begin(), again.end());
  Scene scene = DrawScene(condition, seed, static_cast<int>(takes.size()));
  FilmSettings settings{.width = kPicture, .height = kPicture};
  std::vector<std::vector<std::uint8_t>> guides;
  for (std::size_t f = 0; f < takes.size(); ++f) {
    guides.push_back(GuideSquare(TakePicture(net, scene, takes, static_cast<int>(f), settings, seed), kGuideSide));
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
  std::vector<std::vector<std::uint8_t>> guides = GuidePictures(net, condition, seed);
  ScanTrial trial;
  std::vector<scan::FaceColours> taken;
  // A face the page does not take, the person holds again once, as the
  // page asks them to: the second picture of it.
  auto look = [&](const std::vector<std::uint8_t>& guide, scan::FaceColours* face) {
    scan::RgbaView picture{guide, kGuideSide, kGuideSide};
    scan::FacePlace place = scan::FindFace(picture);
    *face = scan::SampleFace(picture, place);
    return place.sight.inside && scan::JudgeFace(taken, *face).verdict == scan::FaceJudgement::Verdict::kTake;
  };
  for (int f = 0; f < 6; ++f) {
    scan::FaceColours face;
    if (!look(guides[f], &face)) {
      ++trial.held_again;
      if (!look(guides[6 + f], &face)) trial.stuck = true;
    }
    taken.push_back(face);
  }
  if (trial.stuck) return trial;
  scan::CubeColours colours{};
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) colours[f * 9 + i] = taken[f][i];
  scan::ScannedCube cube = scan::Classify(colours);
  // A fix offered is taken when it makes the cube right: the stickers it
  // changes are outlined for the person to see.
  std::vector<scan::NetCell> doubtful_cells;
  for (int i = 0; i < scan::kStickers; ++i)
    if (cube.doubtful[i]) doubtful_cells.push_back(scan::ScanCells()[i]);
  for (int f : cube.alike_centres) doubtful_cells.push_back(scan::ScanCells()[scan::CentreIndex(f)]);
  scan::FaceFix fix = scan::FixFace(cube.net, doubtful_cells);
  std::string shown = cube.net;
  std::array<bool, scan::kStickers> outlined = cube.doubtful;
  for (int i = 0; i < scan::kStickers; ++i) {
    scan::NetCell cell = scan::ScanCells()[i];
    for (const scan::NetCell& changed : fix.cells) outlined[i] = outlined[i] || changed == cell;
  }
  if (!fix.net.empty() && fix.net == ToFileBytes(net)) shown = fix.net;
  for (int i = 0; i < scan::kStickers; ++i) {
    scan::NetCell cell = scan::ScanCells()[i];
    bool wrong = shown[(cell.row - 1) * 14 + cell.column - 1] != net.At(cell.row, cell.column);
    trial.wrong += wrong;
    trial.wrong_unmarked += wrong && !outlined[i];
    trial.doubtful += outlined[i];
  }
  return trial;
}

void ScanTally::Add(const ScanTrial& trial) {
  ++cubes;
  held_again += trial.held_again;
  if (trial.stuck) {
    ++cubes_stuck;
    return;
  }
  wrong += trial.wrong;
  cubes_right += trial.wrong == 0;
  cubes_told += trial.wrong > 0 && trial.wrong_unmarked == 0;
  cubes_silent += trial.wrong_unmarked > 0;
  wrong_unmarked += trial.wrong_unmarked;
  doubtful += trial.doubtful;
  if (trial.wrong == 0) doubtful_on_right += trial.doubtful;
}

void ScanTally::Add(const ScanTally& other) {
  cubes += other.cubes;
  wrong += other.wrong;
  cubes_right += other.cubes_right;
  cubes_told += other.cubes_told;
  cubes_stuck += other.cubes_stuck;
  held_again += other.held_again;
  cubes_silent += other.cubes_silent;
  wrong_unmarked += other.wrong_unmarked;
  doubtful += other.doubtful;
  doubtful_on_right += other.doubtful_on_right;
}

}  // namespace qaro::test
