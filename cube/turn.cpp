#include "cube/turn.h"

namespace qaro {

namespace {

// In place with one saved cubie: the first position is saved, then filled
// from the position whose cubie moves into it, and so on backwards along the
// cycle; the saved cubie goes last to the position it moves to.
void MoveAlong(CubeState& cube, const Cycle& cycle, CopyRule rule) {
  Cubie saved = cube.at(cycle[0]);
  rule(cube.at(cycle[3]), cube.at(cycle[0]));
  rule(cube.at(cycle[2]), cube.at(cycle[3]));
  rule(cube.at(cycle[1]), cube.at(cycle[2]));
  rule(saved, cube.at(cycle[1]));
}

}  // namespace

void TurnCube(CubeState& cube, Turn turn) {
  const TurnRow& row = RowOf(turn);
  MoveAlong(cube, row.corners, row.rule);
  MoveAlong(cube, row.edges, row.rule);
  // The centre's two exchanged facets both hold the filler, so it stays.
  row.rule(cube.at(row.centre), cube.at(row.centre));
}

}  // namespace qaro
