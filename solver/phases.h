// The steps of the run after loading: Pas 0 validation and the solving
// phases of the layer method, each a procedure over the run's state.
#ifndef QARO_SOLVER_PHASES_H_
#define QARO_SOLVER_PHASES_H_

#include <cstdint>

#include "solver/run.h"

namespace qaro {

// Pas 0, check 1: the six centres carry A, B, G, P, R and V, in any case.
void CheckCentreColours(Run& run);
// Pas 0, check 2: the cube is made of the 27 pieces of the goal, each once,
// and no corner shows its colours in mirror order.
void CheckPieces(Run& run);

// Phase I: the four front edges (I.a to I.d), then the four front corners
// (I.e to I.h).
void SolveFrontEdges(Run& run);
void SolveFrontCorners(Run& run);
// Phase II: the four edges of the middle slice (II.a to II.d).
void SolveMiddleSlice(Run& run);
// Phase III: back corners placed (III.a) and twisted (III.b), back edges
// placed (III.c) and flipped (III.d).
void PlaceLastCorners(Run& run);
void OrientLastCorners(Run& run);
void PlaceLastEdges(Run& run);
void OrientLastEdges(Run& run);

// The twist search of III.b. TwistTest tries operations a, b, c on a copy of
// the run's twist table and records them as the choice when they bring every
// cell to 0, setting all three to 4 to end the search; else it records
// (5, 5, 5). SearchTwists runs it over a, b, c from 0 to 4, c innermost.
void TwistTest(Run& run, std::uint8_t& a, std::uint8_t& b, std::uint8_t& c);
void SearchTwists(Run& run);
// Performs the turns of the operations a (first), b and c (later ones).
void TwistApply(Run& run, std::uint8_t a, std::uint8_t b, std::uint8_t c);

}  // namespace qaro

#endif  // QARO_SOLVER_PHASES_H_
