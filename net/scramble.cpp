#include "net/scramble.h"

#include <array>
#include <vector>

#include "cube/rotation.h"
#include "cube/turn.h"
#include "net/utf8.h"
#include "text/fill.h"
#include "text/qaro_net.h"

namespace qaro {

namespace {

// One part of a move: a face turn, or the whole cube turned as that face
// turns its layer.
struct Part {
  bool whole_cube;
  Turn turn;
};

constexpr Part Face(Turn turn) { return {false, turn}; }
constexpr Part Whole(Turn turn) { return {true, turn}; }

// A move of the notation, clockwise, as what it does to a real cube. The
// parts turn about one axis, so their order does not matter. A slice follows
// the face named in its convention (M follows L, E follows D, S follows F)
// and is the whole cube turned that way with the two outer layers turned
// back; a wide move is the whole cube with the far layer turned back.
struct MoveMeaning {
  std::string_view name;
  std::array<Part, 3> parts;
  int part_count;
};

constexpr MoveMeaning kMoveMeanings[] = {
    {"F", {Face(Turn::F)}, 1},
    {"B", {Face(Turn::B)}, 1},
    {"R", {Face(Turn::R)}, 1},
    {"L", {Face(Turn::L)}, 1},
    {"U", {Face(Turn::U)}, 1},
    {"D", {Face(Turn::D)}, 1},
    {"Fw", {Whole(Turn::F), Face(Turn::B)}, 2},
    {"Bw", {Whole(Turn::B), Face(Turn::F)}, 2},
    {"Rw", {Whole(Turn::R), Face(Turn::L)}, 2},
    {"Lw", {Whole(Turn::L), Face(Turn::R)}, 2},
    {"Uw", {Whole(Turn::U), Face(Turn::D)}, 2},
    {"Dw", {Whole(Turn::D), Face(Turn::U)}, 2},
    {"f", {Whole(Turn::F), Face(Turn::B)}, 2},
    {"b", {Whole(Turn::B), Face(Turn::F)}, 2},
    {"r", {Whole(Turn::R), Face(Turn::L)}, 2},
    {"l", {Whole(Turn::L), Face(Turn::R)}, 2},
    {"u", {Whole(Turn::U), Face(Turn::D)}, 2},
    {"d", {Whole(Turn::D), Face(Turn::U)}, 2},
    {"M", {Whole(Turn::L), Face(Turn::R), Face(Turn::LPrime)}, 3},
    {"E", {Whole(Turn::D), Face(Turn::U), Face(Turn::DPrime)}, 3},
    {"S", {Whole(Turn::F), Face(Turn::B), Face(Turn::FPrime)}, 3},
    {"x", {Whole(Turn::R)}, 1},
    {"y", {Whole(Turn::U)}, 1},
    {"z", {Whole(Turn::F)}, 1},
};

// The ways of writing a counter-clockwise move: standard, the report's, the
// move list's, and the typographic primes that text editors put in (U+2019
// and U+2032 in UTF-8).
constexpr std::string_view kPrimes[] = {"'", "_", "-", "\xE2\x80\x99", "\xE2\x80\xB2"};

// A move read: its meaning and how many clockwise quarter turns it makes.
struct ReadMove {
  const MoveMeaning* meaning;
  int quarters;
};

// What parts one move from the next: every blank and line end of Unicode
// (text copied from a page or a chat brings no-break and narrow spaces, an
// editor's file its line ends and byte order mark), and the zero-width
// spaces, which a person cannot see between two moves.
constexpr char32_t kSeparators[] = {
    ' ',    '\t',   '\n',   0x0B,   0x0C,   '\r',   0x85,   0xA0,   0x1680, 0x2000, 0x2001,
    0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x2028,
    0x2029, 0x202F, 0x205F, 0x2060, 0x3000, 0xFEFF,
};

// The length in bytes of the separator that starts at scramble[at]; 0 when
// none does.
std::size_t SeparatorAt(std::string_view scramble, std::size_t at) {
  const Utf8Character character = CharacterAt(scramble, at);
  if (!character.valid) return 0;
  for (char32_t separator : kSeparators) {
    if (character.code == separator) return character.length;
  }
  return 0;
}

bool TakeSuffix(std::string_view& rest, std::string_view suffix) {
  if (!rest.starts_with(suffix)) return false;
  rest.remove_prefix(suffix.size());
  return true;
}

bool TakePrime(std::string_view& rest) {
  for (std::string_view prime : kPrimes) {
    if (TakeSuffix(rest, prime)) return true;
  }
  return false;
}

// Reads one whole token; false when it is no move. The longest name that
// starts the token is its move ("Rw" before "R").
bool ReadToken(std::string_view token, ReadMove& read) {
  read.meaning = nullptr;
  for (const MoveMeaning& meaning : kMoveMeanings) {
    if (token.starts_with(meaning.name) &&
        (read.meaning == nullptr || meaning.name.size() > read.meaning->name.size())) {
      read.meaning = &meaning;
    }
  }
  if (read.meaning == nullptr) return false;
  std::string_view rest = token.substr(read.meaning->name.size());
  const bool twice = TakeSuffix(rest, "2");
  const bool primed = TakePrime(rest);
  read.quarters = twice ? 2 : (primed ? 3 : 1);
  return rest.empty();
}

void MakeMove(CubeState& cube, const ReadMove& move) {
  for (int quarter = 0; quarter < move.quarters; ++quarter) {
    for (int i = 0; i < move.meaning->part_count; ++i) {
      const Part& part = move.meaning->parts[i];
      if (part.whole_cube) {
        RotateCube(cube, part.turn);
      } else {
        TurnCube(cube, part.turn);
      }
    }
  }
}

}  // namespace

Made<Passed> ScrambleCube(std::string_view scramble, CubeState& cube) {
  std::vector<ReadMove> moves;
  std::size_t i = 0;
  while (i < scramble.size()) {
    if (const std::size_t separator = SeparatorAt(scramble, i); separator > 0) {
      i += separator;
      continue;
    }
    std::size_t end = i;
    while (end < scramble.size() && SeparatorAt(scramble, end) == 0) ++end;
    const std::string_view token = scramble.substr(i, end - i);
    ReadMove read{};
    if (!ReadToken(token, read)) {
      return Made<Passed>::Refused(
          text::Fill(text::kUnknownTurn, {ShownAsTyped(token), std::to_string(moves.size() + 1)}));
    }
    moves.push_back(read);
    i = end;
  }
  for (const ReadMove& move : moves) MakeMove(cube, move);
  return Passed{};
}

}  // namespace qaro
