// What the page tells a person while they paint a net: how many stickers of
// each colour there are, and which pieces no real cube has. Whether the run
// would stop in Pas 0 comes from running it, not from a second set of rules.
#ifndef QARO_SOLVER_NET_CHECK_H_
#define QARO_SOLVER_NET_CHECK_H_

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "net/net_parser.h"

namespace qaro {

// The six colour letters in the order the page's palette shows them.
inline constexpr char kPaletteLetters[] = "VBRAPG";

// A piece that cannot be where it is, and the net cells that show it.
struct ImpossiblePiece {
  enum class Kind {
    kUnknown,   // its colours are those of no piece of the goal cube
    kTwice,     // another place holds a piece with these colours too
    kMirrored,  // a corner with its goal's colours in mirror order
  };
  std::string place;  // face letters of the place, x y z order ("LUF", "UB")
  Kind kind;
  std::vector<std::pair<int, int>> cells;  // rows and columns from 1
};

// The checks of one net as read.
struct NetCheck {
  // Stickers per palette letter, in upper or lower case.
  std::array<int, 6> counts{};
  // Stickers that carry no colour letter.
  int others = 0;
  // Meaningful only when every sticker has a colour letter and the six
  // centres differ; empty otherwise.
  std::vector<ImpossiblePiece> pieces;
};

// Counts the stickers of grid and, when all carry colours, finds the pieces
// that no cube with its centres has. centres_differ comes from the run.
NetCheck CheckNet(const NetGrid& grid, bool centres_differ);

}  // namespace qaro

#endif  // QARO_SOLVER_NET_CHECK_H_
