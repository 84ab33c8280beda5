// Random cubes for tests: scrambles, uniformly random reachable states and
// states that no sequence of turns can reach, drawn as nets of the test model.
// The states are built from pieces: every corner and edge slot knows which
// piece it holds and how that piece is turned in it.
#ifndef QARO_TESTS_SUPPORT_RANDOM_CUBE_H_
#define QARO_TESTS_SUPPORT_RANDOM_CUBE_H_

#include <array>
#include <optional>
#include <random>

#include "tests/support/net_model.h"

namespace qaro::test {

// The slots in the order of the state's arrays.
struct CornerSlot {
  enum : int { kURF, kUFL, kULB, kUBR, kDFR, kDLF, kDBL, kDRB };
};
struct EdgeSlot {
  enum : int { kUR, kUF, kUL, kUB, kDR, kDF, kDL, kDB, kFR, kFL, kBL, kBR };
};

// Slot i holds piece corner_piece[i] (piece i belongs in slot i). Twist and
// flip count how far the piece's reference sticker (its U or D sticker; an
// edge of the middle slice uses its F or B sticker) is turned away from the
// slot's reference sticker, clockwise for corners.
struct CubieState {
  std::array<int, 8> corner_piece;
  std::array<int, 8> corner_twist;
  std::array<int, 12> edge_piece;
  std::array<int, 12> edge_flip;
  bool operator==(const CubieState&) const = default;
};

CubieState SolvedCubies();
// The state reached by doing first's turns and then then's turns.
CubieState Multiply(const CubieState& first, const CubieState& then);
CubieState MoveCubies(Move move);

// Draws the state with the given colours; frame cells come from frame.
Net RenderCubies(const CubieState& state, const FaceColours& colours,
                 const Net& frame);
// Reads the pieces of a net whose six centres differ; none unless every
// corner and edge piece is there exactly once, with its stickers in a turned
// (not mirrored) order.
std::optional<CubieState> ReadCubies(const Net& net);

int TwistSum(const CubieState& state);  // modulo 3
int FlipSum(const CubieState& state);   // modulo 2
bool SameParity(const CubieState& state);
// The three laws that make a state reachable by turns.
bool IsReachable(const CubieState& state);

using Random = std::mt19937_64;

// The six colour letters on random faces; sometimes some or all of them in
// lower case.
FaceColours RandomColours(Random& random);
// A net whose frame cells are random (blanks, dots, printable or any byte).
Net RandomFrame(Random& random);
Moves RandomMoves(Random& random, int count);
// Every reachable state equally likely.
CubieState RandomCubies(Random& random);

// The ways in which an unreachable cube differs from a reachable one.
enum class Defect { kTwistedCorner, kFlippedEdge, kSwappedEdges, kSwappedCorners };
// state with one defect added at random places.
CubieState WithDefect(const CubieState& state, Defect defect, Random& random);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_RANDOM_CUBE_H_
