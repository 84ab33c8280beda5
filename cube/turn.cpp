#include "cube/turn.h"

namespace qaro {

namespace {

// A turn's cycles and centre as cubie indices, worked out from the table
// when the program is compiled.
struct FlatTurn {
  std::array<std::uint8_t, 4> corners;
  std::array<std::uint8_t, 4> edges;
  std::uint8_t centre;
};

consteval std::array<std::uint8_t, 4> Flat(const Cycle& cycle) {
  std::array<std::uint8_t, 4> flat{};
  for (int i = 0; i < 4; ++i) flat[i] = static_cast<std::uint8_t>(CubeState::IndexOf(cycle[i]));
  return flat;
}

consteval std::array<FlatTurn, kTurnCount> FlatTurns() {
  std::array<FlatTurn, kTurnCount> flat{};
  for (std::size_t i = 0; i < kTurnCount; ++i) {
    const TurnRow& row = kTurnTable[i];
    flat[i] = {Flat(row.corners), Flat(row.edges),
               static_cast<std::uint8_t>(CubeState::IndexOf(row.centre))};
  }
  return flat;
}

constexpr std::array<FlatTurn, kTurnCount> kFlatTurns = FlatTurns();

// In place with one saved cubie: the first position is saved, then filled
// from the position whose cubie moves into it, and so on backwards along the
// cycle; the saved cubie goes last to the position it moves to.
template <CopyRule kRule>
void MoveAlong(CubeState& cube, const std::array<std::uint8_t, 4>& cycle) {
  Cubie saved = cube.at_index(cycle[0]);
  kRule(cube.at_index(cycle[3]), cube.at_index(cycle[0]));
  kRule(cube.at_index(cycle[2]), cube.at_index(cycle[3]));
  kRule(cube.at_index(cycle[1]), cube.at_index(cycle[2]));
  kRule(saved, cube.at_index(cycle[1]));
}

template <CopyRule kRule>
void TurnLayer(CubeState& cube, const FlatTurn& turn) {
  MoveAlong<kRule>(cube, turn.corners);
  MoveAlong<kRule>(cube, turn.edges);
  // The centre's two exchanged facets both hold the filler, so it stays.
  kRule(cube.at_index(turn.centre), cube.at_index(turn.centre));
}

}  // namespace

void TurnCube(CubeState& cube, Turn turn) {
  // Each rule gets a copy of the layer move of its own, with the rule
  // inlined into it.
  const CopyRule rule = RowOf(turn).rule;
  const FlatTurn& flat = kFlatTurns[static_cast<std::size_t>(turn)];
  if (rule == CopyKeepX) {
    TurnLayer<CopyKeepX>(cube, flat);
  } else if (rule == CopyKeepY) {
    TurnLayer<CopyKeepY>(cube, flat);
  } else {
    TurnLayer<CopyKeepZ>(cube, flat);
  }
}

}  // namespace qaro
