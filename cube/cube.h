// The cube as the solver sees it: 27 cubies in a 3x3x3 array, each with one
// colour per axis, and the search that finds where the piece of a place is.
// x runs from 1 = L to 3 = R, y from 1 = D to 3 = U, z from 1 = F to 3 = B.
#ifndef QARO_CUBE_CUBE_H_
#define QARO_CUBE_CUBE_H_

#include <cstdint>
#include <string_view>

namespace qaro {

// The character in every facet that a real cube does not have.
inline constexpr char kFiller = '+';

// Three colours: the facet facing L or R, the one facing D or U, the one
// facing F or B.
struct Cubie {
  char x = kFiller;
  char y = kFiller;
  char z = kFiller;
  friend bool operator==(const Cubie&, const Cubie&) = default;
};

// A place in the cube; (0, 0, 0) means none.
struct Position {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t z = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

// The position named by its face letters in x, y, z order ("LUF", "UB",
// "F"); a missing letter means coordinate 2. Fails to compile on a bad name.
consteval Position PositionNamed(std::string_view name) {
  Position p{2, 2, 2};
  for (char c : name) {
    switch (c) {
      case 'L': p.x = 1; break;
      case 'R': p.x = 3; break;
      case 'D': p.y = 1; break;
      case 'U': p.y = 3; break;
      case 'F': p.z = 1; break;
      case 'B': p.z = 3; break;
      default: throw "not a position name";
    }
  }
  return p;
}

// The current cube, or the solved goal: a cubie for every x, y, z in 1..3.
class CubeState {
 public:
  // The cubies are stored x outermost, z innermost; a position's index in
  // that order lets tables that are fixed when the program is compiled
  // reach a cubie without working out its place at run time.
  static constexpr int IndexOf(int x, int y, int z) { return (x - 1) * 9 + (y - 1) * 3 + (z - 1); }
  static constexpr int IndexOf(Position p) { return IndexOf(p.x, p.y, p.z); }

  Cubie& at(int x, int y, int z) { return cubies_[IndexOf(x, y, z)]; }
  const Cubie& at(int x, int y, int z) const { return cubies_[IndexOf(x, y, z)]; }
  Cubie& at(Position p) { return cubies_[IndexOf(p)]; }
  const Cubie& at(Position p) const { return cubies_[IndexOf(p)]; }
  Cubie& at_index(int index) { return cubies_[index]; }
  const Cubie& at_index(int index) const { return cubies_[index]; }
  friend bool operator==(const CubeState&, const CubeState&) = default;

 private:
  Cubie cubies_[27];
};

// Every position's own coordinates, from which searches copy their result.
class PositionTable {
 public:
  // Sets the entry at (x, y, z) to (x, y, z) for all 27 positions.
  void Fill();
  const Position& at(int x, int y, int z) const { return entries_[x - 1][y - 1][z - 1]; }

 private:
  Position entries_[3][3][3];
};

// The position of the cubie of cube whose set of colours is that of colours
// (order and repetition do not count, the filler is a colour like any
// other), or (0, 0, 0). Every position is scanned in x, y, z order and the
// last match wins.
Position FindPiece(const CubeState& cube, const PositionTable& positions, Cubie colours);

// True when the two cubies carry the same set of colours.
bool SameColourSet(Cubie a, Cubie b);

// The three copy rules of the turns: destination gets source's facets with
// two of them exchanged, keeping the named one.
constexpr void CopyKeepX(Cubie source, Cubie& destination) {
  destination = Cubie{source.x, source.z, source.y};
}
constexpr void CopyKeepY(Cubie source, Cubie& destination) {
  destination = Cubie{source.z, source.y, source.x};
}
constexpr void CopyKeepZ(Cubie source, Cubie& destination) {
  destination = Cubie{source.y, source.x, source.z};
}

}  // namespace qaro

#endif  // QARO_CUBE_CUBE_H_
