// The positions that the solving phases name, by their face letters.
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

// The pieces of the back layer, which phase III works on together.
inline constexpr Position kBackCorners[] = {kLUB, kRUB, kLDB, kRDB};
inline constexpr Position kBackEdges[] = {kLB, kDB, kRB, kUB};

}  // namespace qaro

#endif  // QARO_SOLVER_PLACES_H_
