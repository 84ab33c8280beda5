// The net: the unfolded cube drawn as nine rows of twelve characters, turned
// into the cube model once read, and drawn again as a picture of the current
// cube. Also the applet colour codes of the start.
#ifndef QARO_NET_NET_H_
#define QARO_NET_NET_H_

#include <array>
#include <string>

#include "cube/cube.h"
#include "net/net_parser.h"

namespace qaro {

// The applet codes of the 54 stickers of the start position, in applet order;
// entry n (from 1) is codes[n - 1].
using AppletCodes = std::array<char, 54>;

// Everything that loading the net builds.
struct CubeData {
  PositionTable position_table;
  NetGrid net_grid{};
  CubeState cube_state;
  CubeState goal_state;
  AppletCodes applet_codes{};
};

// The cube data of a net as read: grid, cube, goal (the solved cube for the
// six centre colours), position table and applet codes.
CubeData LoadCube(const NetGrid& grid);

// Writes the face cells of cube into grid, the caller's own, whose frame
// cells stay as they are, and gives the whole grid as the picture: the nine
// rows, each with CR LF. A run draws into the net it read, so every picture
// keeps the input's frame.
std::string Picture(const CubeState& cube, NetGrid& grid);

// The applet code of a character that is no colour letter.
inline constexpr char kNoColourCode = 'g';

// The applet code of a colour letter, in upper or lower case: a for V, b for
// B, c for R, d for A, e for P, f for G, kNoColourCode for anything else.
char ColourCode(char letter);

// The colour character in upper case; only a to z change.
char UpperCase(char c);

}  // namespace qaro

#endif  // QARO_NET_NET_H_
