// The procedures of the sub-steps that the step table runs: the Pas 0 checks
// and the solving procedures of the layer method. Each is called after its
// heading is written, with the row of its own table when it has one; the
// blank lines and the picture that close its sub-step are the table's.
#ifndef QARO_SOLVER_PHASES_H_
#define QARO_SOLVER_PHASES_H_

#include <array>
#include <cstdint>
#include <optional>

#include "solver/run.h"

namespace qaro {

// Pas 0, check 1: the six centres carry A, B, G, P, R and V, in any case.
void CheckCentreColours(Run& run, int row);
// Pas 0, check 2: the cube is made of the 27 pieces of the goal, each once,
// and no corner shows its colours in mirror order.
void CheckPieces(Run& run, int row);

// Phase I: the front edges UF, LF, RF and DF (I.a to I.d), then the front
// corners LUF, RUF, LDF and RDF (I.e to I.h, rows 0 to 3).
void PlaceUpFrontEdge(Run& run, int row);
void PlaceLeftFrontEdge(Run& run, int row);
void PlaceRightFrontEdge(Run& run, int row);
void PlaceDownFrontEdge(Run& run, int row);
void PlaceFrontCorner(Run& run, int row);
// Phase II: the middle slice edges LU, LD, RU and RD (II.a to II.d, rows 0
// to 3).
void PlaceSliceEdge(Run& run, int row);
// Phase III: back corners placed (III.a) and twisted (III.b), back edges
// placed (III.c) and flipped (III.d).
void PlaceLastCorners(Run& run, int row);
void OrientLastCorners(Run& run, int row);
void PlaceLastEdges(Run& run, int row);
void OrientLastEdges(Run& run, int row);

// The twists of the back corners LUB, RUB, LDB and RDB, each 0, 1 or 2.
using TwistTable = std::array<std::uint8_t, 4>;

// Twist operations 0 (none) to 4, as III.b applies them.
struct TwistChoice {
  std::uint8_t first;
  std::uint8_t second;
  std::uint8_t third;
  friend bool operator==(const TwistChoice&, const TwistChoice&) = default;
};

// The first choice, in the order first, second, third from 0 to 4 with third
// innermost, whose operations bring every twist to 0; none when there is none.
std::optional<TwistChoice> SearchTwists(const TwistTable& twists);

// Performs the turns of a choice: the first operation's own sequence, then
// the later ones'.
void TwistApply(Run& run, TwistChoice choice);

}  // namespace qaro

#endif  // QARO_SOLVER_PHASES_H_
