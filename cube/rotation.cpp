#include "cube/rotation.h"

#include <array>

namespace qaro {

namespace {

std::uint8_t& Coordinate(Position& p, int axis) {
  return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

std::uint8_t Coordinate(const Position& p, int axis) {
  return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

// The axis of a turn: the coordinate that its four corners share.
int AxisOf(const TurnRow& row) {
  const Position& first = row.corners[0];
  const Position& second = row.corners[2];
  for (int axis = 0; axis < 3; ++axis) {
    if (Coordinate(first, axis) == Coordinate(second, axis)) return axis;
  }
  return 0;
}

}  // namespace

void RotateCube(CubeState& cube, Turn follows) {
  const TurnRow& row = RowOf(follows);
  const int axis = AxisOf(row);
  // Where each position of the turned layer goes, by its cubie index; the
  // centre stays and every other layer moves alike.
  std::array<Position, 27> to{};
  to[CubeState::IndexOf(row.centre)] = row.centre;
  for (const Cycle* cycle : {&row.corners, &row.edges}) {
    for (int i = 0; i < 4; ++i) to[CubeState::IndexOf((*cycle)[i])] = (*cycle)[(i + 1) % 4];
  }
  const CubeState before = cube;
  for (std::uint8_t x = 1; x <= 3; ++x)
    for (std::uint8_t y = 1; y <= 3; ++y)
      for (std::uint8_t z = 1; z <= 3; ++z) {
        const Position from{x, y, z};
        Position in_layer = from;
        Coordinate(in_layer, axis) = Coordinate(row.centre, axis);
        Position dest = to[CubeState::IndexOf(in_layer)];
        Coordinate(dest, axis) = Coordinate(from, axis);
        row.rule(before.at(from), cube.at(dest));
      }
}

}  // namespace qaro
