#include "smartcube/pieces.h"

#include <string>

#include "net/net.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "smartcube/cube_event.h"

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

// Where sticker i (row i / 3, column i % 3) of face sits: its cubie and the
// axis of its facet, x for R and L, y for U and D, z for F and B.
struct Place {
  Position position;
  int axis;
};

Place FaceletPlace(int face, int i) {
  const auto at = [](int x, int y, int z) {
    return Position{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(z)};
  };
  const int r = i / 3;
  const int c = i % 3;
  switch (static_cast<Face>(face)) {
    case Face::kU: return {at(c + 1, 3, 3 - r), 1};
    case Face::kR: return {at(3, 3 - r, c + 1), 0};
    case Face::kF: return {at(c + 1, 3 - r, 1), 2};
    case Face::kD: return {at(c + 1, 1, r + 1), 1};
    case Face::kL: return {at(1, 3 - r, 3 - c), 0};
    case Face::kB: return {at(3 - c, 3 - r, 3), 2};
  }
  return {};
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

std::optional<CubeState> CubeFromFacelets(std::string_view facelets) {
  if (facelets.size() != 54) return std::nullopt;
  const CubeState& solved = SolvedCube();
  CubeState cube = solved;
  std::array<int, 6> count{};
  for (int face = 0; face < 6; ++face) {
    for (int i = 0; i < 9; ++i) {
      const std::size_t colour = kFaceLetters.find(facelets[face * 9 + i]);
      if (colour == std::string_view::npos || (i == 4 && static_cast<int>(colour) != face)) return std::nullopt;
      ++count[colour];
      const Place centre = FaceletPlace(static_cast<int>(colour), 4);
      const Place here = FaceletPlace(face, i);
      Cubie home = solved.at(centre.position);
      Facet(cube.at(here.position), here.axis) = Facet(home, centre.axis);
    }
  }
  for (int n : count) {
    if (n != 9) return std::nullopt;
  }
  return cube;
}

}  // namespace qaro::smart
