// The twelve quarter turns of the outer layers, their two written forms, and
// move sequences written in standard notation ("U' B U").
#ifndef QARO_CUBE_TURN_H_
#define QARO_CUBE_TURN_H_

#include <cstdint>
#include <string_view>

#include "cube/cube.h"

namespace qaro {

// A quarter turn: the face, clockwise as seen from outside it, or primed.
enum class Turn : std::uint8_t { F, FPrime, B, BPrime, R, RPrime, L, LPrime, U, UPrime, D, DPrime };

// Face letter, "_" when counter-clockwise, one blank: "F ", "F_ ".
std::string_view TextToken(Turn turn);

// Face letter, "1" clockwise or "3" counter-clockwise: "F1", "F3".
std::string_view AppletToken(Turn turn);

// Moves the cubies of the turned layer along their cycles; nothing else.
void TurnCube(CubeState& cube, Turn turn);

// Reads one turn ("F" or "F'") from the front of notation, and the blank
// after it; false when notation does not start with one.
constexpr bool TakeTurn(std::string_view& notation, Turn& turn) {
  constexpr std::string_view kFaces = "FBRLUD";
  if (notation.empty()) return false;
  std::size_t face = kFaces.find(notation[0]);
  if (face == std::string_view::npos) return false;
  bool prime = notation.size() > 1 && notation[1] == '\'';
  turn = static_cast<Turn>(face * 2 + (prime ? 1 : 0));
  notation.remove_prefix(prime ? 2 : 1);
  if (!notation.empty()) {
    if (notation[0] != ' ' || notation.size() == 1) return false;
    notation.remove_prefix(1);
  }
  return true;
}

// A move sequence in standard notation, turns separated by one blank. A
// literal that is not such a sequence fails to compile.
class Moves {
 public:
  consteval Moves(const char* notation) : notation_(notation) {
    std::string_view rest = notation_;
    Turn turn{};
    while (!rest.empty()) {
      if (!TakeTurn(rest, turn)) throw "not a move sequence";
    }
  }

  // Calls perform with each turn, left to right.
  template <typename Perform>
  void ForEach(Perform perform) const {
    std::string_view rest = notation_;
    Turn turn{};
    while (TakeTurn(rest, turn)) perform(turn);
  }

  std::string_view notation() const { return notation_; }

 private:
  std::string_view notation_;
};

}  // namespace qaro

#endif  // QARO_CUBE_TURN_H_
