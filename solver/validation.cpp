// Pas 0: the input must be the pieces of one real cube before any turn.
#include <algorithm>
#include <array>
#include <string>

#include "net/net.h"
#include "solver/phases.h"
#include "solver/validation.h"
#include "text/stops.h"

namespace qaro {

namespace {

// The three colours of a corner in one turning sense round it. Going x, y, z
// facet turns one way round a corner with an even number of coordinates
// equal to 1 and the other way round the rest, so those are read x, z, y.
std::array<char, 3> ColoursInTurningSense(const Cubie& corner, int x, int y, int z) {
  int ones = (x == 1) + (y == 1) + (z == 1);
  if (ones % 2 == 0) return {corner.x, corner.y, corner.z};
  return {corner.x, corner.z, corner.y};
}

bool SameCyclicOrder(std::array<char, 3> a, const std::array<char, 3>& b) {
  for (int shift = 0; shift < 3; ++shift) {
    if (a == b) return true;
    std::rotate(a.begin(), a.begin() + 1, a.end());
  }
  return false;
}

}  // namespace

bool CornerIsReal(const CubeData& data, int x, int y, int z) {
  const Cubie& corner = data.cube_state.at(x, y, z);
  for (int gx = 1; gx <= 3; gx += 2)
    for (int gy = 1; gy <= 3; gy += 2)
      for (int gz = 1; gz <= 3; gz += 2) {
        const Cubie& goal = data.goal_state.at(gx, gy, gz);
        if (SameColourSet(corner, goal)) {
          return SameCyclicOrder(ColoursInTurningSense(corner, x, y, z),
                                 ColoursInTurningSense(goal, gx, gy, gz));
        }
      }
  return false;
}

void CheckCentreColours(Run& run, int) {
  std::string centres = {run.data.cube_state.at(1, 2, 2).x, run.data.cube_state.at(3, 2, 2).x,
                         run.data.cube_state.at(2, 1, 2).y, run.data.cube_state.at(2, 3, 2).y,
                         run.data.cube_state.at(2, 2, 1).z, run.data.cube_state.at(2, 2, 3).z};
  std::transform(centres.begin(), centres.end(), centres.begin(), UpperCase);
  std::sort(centres.begin(), centres.end());
  if (centres != "ABGPRV") run.ErrorExit(Stop::kSameCentres);
}

void CheckPieces(Run& run, int) {
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Position home{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(z)};
        if (run.Search(home).x == 0) run.ErrorExit(Stop::kNotACube);
      }
  for (int x = 1; x <= 3; x += 2)
    for (int y = 1; y <= 3; y += 2)
      for (int z = 1; z <= 3; z += 2)
        if (!CornerIsReal(run.data, x, y, z)) run.ErrorExit(Stop::kNotACube);
}

}  // namespace qaro
