// Random cubes for tests: scrambles, uniformly random reachable states and
// states that no sequence of turns can reach, drawn as nets of the test model.
// The states are built from pieces: every corner and edge slot knows which
// piece it holds and how that piece is turned in it.
#ifndef QARO_TESTS_SUPPORT_RANDOM_CUBE_H_
#define QARO_TESTS_SUPPORT_RANDOM_CUBE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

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

// Where the choices of a random cube come from. Choice 0 everywhere gives
// the solved cube in the colours V B R A P G, upper case, framed by dots.
class Choices {
 public:
  virtual ~Choices() = default;
  // A number from 0 to bound - 1, for bound from 1 to 256.
  virtual int Below(int bound) = 0;
};

// Choices from a seeded engine, each value equally likely.
class Random : public Choices {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  int Below(int bound) override;

 private:
  std::mt19937_64 engine_;
};

// Choices read from bytes, one byte each (its value modulo the bound), and
// 0 once the bytes are used up: how a fuzz input drives the generator.
class ByteChoices : public Choices {
 public:
  explicit ByteChoices(std::string_view bytes) : rest_(bytes) {}
  int Below(int bound) override;
  // The next whole byte, 0 once they are used up.
  std::uint8_t NextByte();
  // The bytes not read yet.
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// The six colour letters on random faces; sometimes some or all of them in
// lower case.
FaceColours RandomColours(Choices& choices);
// A net whose frame cells are random (dots, blanks, printable or any byte).
Net RandomFrame(Choices& choices);
Moves RandomMoves(Choices& choices, int count);
// Every reachable state equally likely.
CubieState RandomCubies(Choices& choices);

// The ways in which an unreachable cube differs from a reachable one.
enum class Defect { kTwistedCorner, kFlippedEdge, kSwappedEdges, kSwappedCorners };
// state with one defect added at random places.
CubieState WithDefect(const CubieState& state, Defect defect, Choices& choices);

// net with one corner or edge sticker typed as a look-alike of its colour: a
// byte that differs from it only in its two high bits ("0" for "p", "6" for
// "v"), so that it is no colour letter and its piece is on no real cube.
Net WithLookAlikeSticker(const Net& net, Choices& choices);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_RANDOM_CUBE_H_
