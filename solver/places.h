// The positions that the solving phases name, by their face letters, and
// the slices they name a position by, so that no procedure has to spell
// out which coordinate runs along which axis.
#ifndef QARO_SOLVER_PLACES_H_
#define QARO_SOLVER_PLACES_H_

#include "cube/cube.h"

namespace qaro {

inline constexpr Position kUF = PositionNamed("UF"), kLF = PositionNamed("LF"),
                          kRF = PositionNamed("RF"), kDF = PositionNamed("DF");
inline constexpr Position kLU = PositionNamed("LU"), kLD = PositionNamed("LD"),
                          kRU = PositionNamed("RU"), kRD = PositionNamed("RD");
inline constexpr Position kUB = PositionNamed("UB"), kLB = PositionNamed("LB"),
                          kRB = PositionNamed("RB"), kDB = PositionNamed("DB");
inline constexpr Position kLUF = PositionNamed("LUF"), kRUF = PositionNamed("RUF"),
                          kLDF = PositionNamed("LDF"), kRDF = PositionNamed("RDF");
inline constexpr Position kLUB = PositionNamed("LUB"), kRUB = PositionNamed("RUB"),
                          kLDB = PositionNamed("LDB"), kRDB = PositionNamed("RDB");

// The outer slices, each next to the face it is named by.
constexpr bool InLeftSlice(Position p) { return p.x == 1; }
constexpr bool InRightSlice(Position p) { return p.x == 3; }
constexpr bool InDownSlice(Position p) { return p.y == 1; }
constexpr bool InUpSlice(Position p) { return p.y == 3; }
constexpr bool InFrontSlice(Position p) { return p.z == 1; }
constexpr bool InBackSlice(Position p) { return p.z == 3; }
// The middle slices: between F and B (the one phase II fills, "felia din
// mijloc"), between L and R, between U and D.
constexpr bool InMiddleSlice(Position p) { return p.z == 2; }
constexpr bool BetweenLeftAndRight(Position p) { return p.x == 2; }
constexpr bool BetweenUpAndDown(Position p) { return p.y == 2; }

// The position of the back slice in line with p from front to back.
constexpr Position Behind(Position p) { return {p.x, p.y, 3}; }

// The pieces of the back layer, which phase III works on together.
inline constexpr Position kBackCorners[] = {kLUB, kRUB, kLDB, kRDB};
inline constexpr Position kBackEdges[] = {kLB, kDB, kRB, kUB};

}  // namespace qaro

#endif  // QARO_SOLVER_PLACES_H_
