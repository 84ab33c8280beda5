#include "cube/turn.h"

#include <array>

namespace qaro {

namespace {

using CopyRule = void (*)(Cubie, Cubie&);

// Four positions; the cubie at each moves to the next, the last to the first.
using Cycle = std::array<Position, 4>;

consteval Cycle CycleNamed(std::string_view a, std::string_view b,
                           std::string_view c, std::string_view d) {
  return {PositionNamed(a), PositionNamed(b), PositionNamed(c), PositionNamed(d)};
}

struct TurnRow {
  std::string_view text_token;
  std::string_view applet_token;
  CopyRule rule;
  Cycle corners;
  Cycle edges;
  Position centre;
};

// In the order of the Turn enumeration.
constexpr TurnRow kTurnTable[] = {
    {"F ", "F1", CopyKeepZ, CycleNamed("LDF", "LUF", "RUF", "RDF"), CycleNamed("LF", "UF", "RF", "DF"), PositionNamed("F")},
    {"F_ ", "F3", CopyKeepZ, CycleNamed("LDF", "RDF", "RUF", "LUF"), CycleNamed("LF", "DF", "RF", "UF"), PositionNamed("F")},
    {"B ", "B1", CopyKeepZ, CycleNamed("LDB", "RDB", "RUB", "LUB"), CycleNamed("LB", "DB", "RB", "UB"), PositionNamed("B")},
    {"B_ ", "B3", CopyKeepZ, CycleNamed("LDB", "LUB", "RUB", "RDB"), CycleNamed("LB", "UB", "RB", "DB"), PositionNamed("B")},
    {"R ", "R1", CopyKeepX, CycleNamed("RUF", "RUB", "RDB", "RDF"), CycleNamed("RF", "RU", "RB", "RD"), PositionNamed("R")},
    {"R_ ", "R3", CopyKeepX, CycleNamed("RUF", "RDF", "RDB", "RUB"), CycleNamed("RF", "RD", "RB", "RU"), PositionNamed("R")},
    {"L ", "L1", CopyKeepX, CycleNamed("LUF", "LDF", "LDB", "LUB"), CycleNamed("LF", "LD", "LB", "LU"), PositionNamed("L")},
    {"L_ ", "L3", CopyKeepX, CycleNamed("LUF", "LUB", "LDB", "LDF"), CycleNamed("LF", "LU", "LB", "LD"), PositionNamed("L")},
    {"U ", "U1", CopyKeepY, CycleNamed("LUF", "LUB", "RUB", "RUF"), CycleNamed("UF", "LU", "UB", "RU"), PositionNamed("U")},
    {"U_ ", "U3", CopyKeepY, CycleNamed("LUF", "RUF", "RUB", "LUB"), CycleNamed("UF", "RU", "UB", "LU"), PositionNamed("U")},
    {"D ", "D1", CopyKeepY, CycleNamed("LDF", "RDF", "RDB", "LDB"), CycleNamed("DF", "RD", "DB", "LD"), PositionNamed("D")},
    {"D_ ", "D3", CopyKeepY, CycleNamed("LDF", "LDB", "RDB", "RDF"), CycleNamed("DF", "LD", "DB", "RD"), PositionNamed("D")},
};

const TurnRow& RowOf(Turn turn) { return kTurnTable[static_cast<int>(turn)]; }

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

std::string_view TextToken(Turn turn) { return RowOf(turn).text_token; }

std::string_view AppletToken(Turn turn) { return RowOf(turn).applet_token; }

void TurnCube(CubeState& cube, Turn turn) {
  const TurnRow& row = RowOf(turn);
  MoveAlong(cube, row.corners, row.rule);
  MoveAlong(cube, row.edges, row.rule);
  // The centre's two exchanged facets both hold the filler, so it stays.
  row.rule(cube.at(row.centre), cube.at(row.centre));
}

}  // namespace qaro
