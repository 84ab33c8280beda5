// One trial of the scanner on a rendered cube: a random reachable cube,
// its six faces photographed under a kind of room light, each read from
// its guide square and all 54 decided together, then judged against the
// cube that was drawn. The accuracy test and the figures tool share it.
#ifndef QARO_TESTS_SUPPORT_SCAN_TRIAL_H_
#define QARO_TESTS_SUPPORT_SCAN_TRIAL_H_

#include <cstdint>
#include <vector>

#include "scan/classifier.h"
#include "tests/support/face_renderer.h"
#include "tests/support/net_model.h"

namespace qaro::test {

// The side of the guide square the page hands the scanner, in pixels.
inline constexpr int kGuideSide = 96;

// The guide square of each face of net in the scan order, filmed in the
// scene that seed draws under condition, and then of each face again, held
// anew (twelve pictures).
std::vector<std::vector<std::uint8_t>> GuidePictures(const Net& net,
                                                     const LightingCondition& condition,
                                                     std::uint64_t seed);

// The 54 colours the scanner reads from the six guide squares.
scan::CubeColours ReadGuides(const std::vector<std::vector<std::uint8_t>>& guides);

// What the scanner made of one cube, as the page would show it: each face
// taken when asked for, the 54 decided, and a fix offered.
struct ScanTrial {
  int held_again = 0;        // faces not taken at first, held again
  bool stuck = false;        // a face not taken held again either (no face
                             // within the guide, or judged a repeat)
  int wrong = 0;             // stickers given the wrong letter, after the
                             // fix offered when the fix mends them
  int wrong_unmarked = 0;    // of those, neither outlined nor changed by the
                             // fix offered
  int doubtful = 0;          // stickers outlined or changed by the fix
};

// The trial of the cube and scene that seed draws.
ScanTrial ScanRenderedCube(const LightingCondition& condition, std::uint64_t seed);

// Trials added up.
struct ScanTally {
  long cubes = 0;
  long wrong = 0;
  long cubes_right = 0;
  long cubes_told = 0;     // wrong, every wrong sticker outlined
  long cubes_stuck = 0;
  long held_again = 0;     // faces the page did not take at first
  long cubes_silent = 0;   // wrong with a wrong sticker not outlined
  long wrong_unmarked = 0;
  long doubtful = 0;
  long doubtful_on_right = 0;  // outlined stickers of cubes that came out right
  void Add(const ScanTrial& trial);
  void Add(const ScanTally& other);
  double StickersRight() const { return 1 - wrong / (54.0 * cubes); }
  double CubesRight() const { return static_cast<double>(cubes_right) / cubes; }
  double RingsPerRightCube() const {
    return cubes_right > 0 ? static_cast<double>(doubtful_on_right) / cubes_right : 0;
  }
};

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_SCAN_TRIAL_H_
