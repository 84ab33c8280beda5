// The quarter turns of the outer layers as one table: for each turn its
// notation, its two written forms, the copy rule that keeps its stickers
// facing the right way, and the cycles of its corners and edges. Move
// sequences are notation strings ("U' B U") read through the same table.
#ifndef QARO_CUBE_TURN_H_
#define QARO_CUBE_TURN_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cube/cube.h"

namespace qaro {

// A quarter turn: the face, clockwise as seen from outside it, or primed.
// The order is the order of the rows of kTurnTable.
enum class Turn : std::uint8_t { F, FPrime, B, BPrime, R, RPrime, L, LPrime, U, UPrime, D, DPrime };

// How a moving cubie's facets are copied.
using CopyRule = void (*)(Cubie, Cubie&);

// Four positions; the cubie at each moves to the next, the last to the first.
using Cycle = std::array<Position, 4>;

// One turn.
struct TurnRow {
  Turn turn;
  std::string_view notation;      // standard notation: "F", "F'"
  std::string_view text_token;    // report and log: "F ", "F_ "
  std::string_view applet_token;  // page: "F1", "F3"
  CopyRule rule;
  Cycle corners;
  Cycle edges;
  Position centre;
};

consteval Cycle CycleNamed(std::string_view a, std::string_view b, std::string_view c,
                           std::string_view d) {
  return {PositionNamed(a), PositionNamed(b), PositionNamed(c), PositionNamed(d)};
}

inline constexpr TurnRow kTurnTable[] = {
    {Turn::F, "F", "F ", "F1", CopyKeepZ, CycleNamed("LDF", "LUF", "RUF", "RDF"), CycleNamed("LF", "UF", "RF", "DF"), PositionNamed("F")},
    {Turn::FPrime, "F'", "F_ ", "F3", CopyKeepZ, CycleNamed("LDF", "RDF", "RUF", "LUF"), CycleNamed("LF", "DF", "RF", "UF"), PositionNamed("F")},
    {Turn::B, "B", "B ", "B1", CopyKeepZ, CycleNamed("LDB", "RDB", "RUB", "LUB"), CycleNamed("LB", "DB", "RB", "UB"), PositionNamed("B")},
    {Turn::BPrime, "B'", "B_ ", "B3", CopyKeepZ, CycleNamed("LDB", "LUB", "RUB", "RDB"), CycleNamed("LB", "UB", "RB", "DB"), PositionNamed("B")},
    {Turn::R, "R", "R ", "R1", CopyKeepX, CycleNamed("RUF", "RUB", "RDB", "RDF"), CycleNamed("RF", "RU", "RB", "RD"), PositionNamed("R")},
    {Turn::RPrime, "R'", "R_ ", "R3", CopyKeepX, CycleNamed("RUF", "RDF", "RDB", "RUB"), CycleNamed("RF", "RD", "RB", "RU"), PositionNamed("R")},
    {Turn::L, "L", "L ", "L1", CopyKeepX, CycleNamed("LUF", "LDF", "LDB", "LUB"), CycleNamed("LF", "LD", "LB", "LU"), PositionNamed("L")},
    {Turn::LPrime, "L'", "L_ ", "L3", CopyKeepX, CycleNamed("LUF", "LUB", "LDB", "LDF"), CycleNamed("LF", "LU", "LB", "LD"), PositionNamed("L")},
    {Turn::U, "U", "U ", "U1", CopyKeepY, CycleNamed("LUF", "LUB", "RUB", "RUF"), CycleNamed("UF", "LU", "UB", "RU"), PositionNamed("U")},
    {Turn::UPrime, "U'", "U_ ", "U3", CopyKeepY, CycleNamed("LUF", "RUF", "RUB", "LUB"), CycleNamed("UF", "RU", "UB", "LU"), PositionNamed("U")},
    {Turn::D, "D", "D ", "D1", CopyKeepY, CycleNamed("LDF", "RDF", "RDB", "LDB"), CycleNamed("DF", "RD", "DB", "LD"), PositionNamed("D")},
    {Turn::DPrime, "D'", "D_ ", "D3", CopyKeepY, CycleNamed("LDF", "LDB", "RDB", "RDF"), CycleNamed("DF", "LD", "DB", "RD"), PositionNamed("D")},
};

// How many turns there are.
inline constexpr std::size_t kTurnCount = std::size(kTurnTable);

consteval bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < kTurnCount; ++i) {
    if (static_cast<std::size_t>(kTurnTable[i].turn) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnum(), "kTurnTable's rows must be in the order of Turn");

// The row of a turn.
constexpr const TurnRow& RowOf(Turn turn) { return kTurnTable[static_cast<std::size_t>(turn)]; }

// The turn whose notation is exactly notation ("R", "R'"), if any.
constexpr std::optional<Turn> TurnNamed(std::string_view notation) {
  for (const TurnRow& row : kTurnTable) {
    if (row.notation == notation) return row.turn;
  }
  return std::nullopt;
}

// Face letter, "_" when counter-clockwise, one blank: "F ", "F_ ".
constexpr std::string_view TextToken(Turn turn) { return RowOf(turn).text_token; }

// Face letter, "1" clockwise or "3" counter-clockwise: "F1", "F3".
constexpr std::string_view AppletToken(Turn turn) { return RowOf(turn).applet_token; }

// Moves the cubies of the turned layer along their cycles; nothing else.
void TurnCube(CubeState& cube, Turn turn);

// Reads one turn from the front of notation, up to the next blank, and that
// blank; false when notation does not start with a turn of the table, or
// ends in a blank.
constexpr bool TakeTurn(std::string_view& notation, Turn& turn) {
  const std::size_t end = notation.find(' ');
  const std::optional<Turn> named = TurnNamed(notation.substr(0, end));
  if (!named) return false;
  turn = *named;
  if (end == std::string_view::npos) {
    notation = {};
  } else {
    notation.remove_prefix(end + 1);
    if (notation.empty()) return false;
  }
  return true;
}

// A move sequence written in standard notation, turns separated by one
// blank, and read when the program is compiled: a literal that is not such a
// sequence fails to compile, and the run only steps through its turns.
class Moves {
 public:
  // The longest sequence the method uses, III.d's pair flip, has 28 turns.
  static constexpr std::size_t kMaxTurns = 40;

  consteval Moves(const char* notation) {
    std::string_view rest = notation;
    while (!rest.empty()) {
      if (count_ == kMaxTurns || !TakeTurn(rest, turns_[count_])) throw "not a move sequence";
      ++count_;
    }
  }

  // Calls perform with each turn, left to right.
  template <typename Perform>
  void ForEach(Perform perform) const {
    for (std::size_t i = 0; i < count_; ++i) perform(turns_[i]);
  }

 private:
  std::array<Turn, kMaxTurns> turns_{};
  std::size_t count_ = 0;
};

}  // namespace qaro

#endif  // QARO_CUBE_TURN_H_
