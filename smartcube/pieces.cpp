#include "smartcube/pieces.h"

#include <string>

#include "net/net.h"
#include "net/net_maker.h"
#include "net/net_parser.h"

namespace qaro::smart {
namespace {

const CubeState& SolvedCube() {
  static const CubeState solved = LoadCube(ParseNet(NetFromScramble("").value())).cube_state;
  return solved;
}

char& Facet(Cubie& cubie, int axis) { return axis == 0 ? cubie.x : axis == 1 ? cubie.y : cubie.z; }

// A corner's axes in clockwise order as seen from outside it, the U/D one
// first; mirrored corners run the other way round.
std::array<int, 3> CornerAxes(Position p) {
  const int sign = (p.x == 3 ? 1 : -1) * (p.y == 3 ? 1 : -1) * (p.z == 1 ? 1 : -1);
  return sign > 0 ? std::array<int, 3>{1, 0, 2} : std::array<int, 3>{1, 2, 0};
}

// An edge's reference axis, then its other one.
std::array<int, 2> EdgeAxes(Position p) {
  if (p.y != 2) return {1, p.x != 2 ? 0 : 2};
  return {2, 0};
}

template <std::size_t N>
bool EachOnce(const std::array<int, N>& pieces) {
  std::array<bool, N> seen{};
  for (int piece : pieces) {
    if (piece < 0 || piece >= static_cast<int>(N) || seen[piece]) return false;
    seen[piece] = true;
  }
  return true;
}

template <std::size_t N>
bool Below(const std::array<int, N>& values, int bound) {
  for (int v : values) {
    if (v < 0 || v >= bound) return false;
  }
  return true;
}

}  // namespace

std::optional<CubeState> CubeFromSlots(const SlotPlaces& places, const SlotState& state) {
  if (!EachOnce(state.corner) || !EachOnce(state.edge) || !Below(state.twist, 3) || !Below(state.flip, 2)) {
    return std::nullopt;
  }
  const CubeState& solved = SolvedCube();
  CubeState cube = solved;
  for (int slot = 0; slot < 8; ++slot) {
    const Position home = places.corners[state.corner[slot]];
    const Position at = places.corners[slot];
    Cubie from = solved.at(home);
    const std::array<int, 3> from_axes = CornerAxes(home);
    const std::array<int, 3> to_axes = CornerAxes(at);
    for (int j = 0; j < 3; ++j) Facet(cube.at(at), to_axes[(j + state.twist[slot]) % 3]) = Facet(from, from_axes[j]);
  }
  for (int slot = 0; slot < 12; ++slot) {
    const Position home = places.edges[state.edge[slot]];
    const Position at = places.edges[slot];
    Cubie from = solved.at(home);
    const std::array<int, 2> from_axes = EdgeAxes(home);
    const std::array<int, 2> to_axes = EdgeAxes(at);
    for (int j = 0; j < 2; ++j) Facet(cube.at(at), to_axes[(j + state.flip[slot]) % 2]) = Facet(from, from_axes[j]);
  }
  return cube;
}

}  // namespace qaro::smart
