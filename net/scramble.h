// The scramble reader: standard cube notation as people and other programs
// write it, with the report's and the move list's forms of a counter-clockwise
// turn and typographic primes, made on the cube as a real cube makes it.
// Face turns (R), wide turns (Rw or r), slices (M E S) and whole-cube moves
// (x y z), each plain, primed (' _ - ’ ′), doubled (2) or both (2').
#ifndef QARO_NET_SCRAMBLE_H_
#define QARO_NET_SCRAMBLE_H_

#include <string>
#include <string_view>

#include "cube/cube.h"
#include "net/made.h"

namespace qaro {

// Makes the moves of scramble, UTF-8 separated by blanks or line ends (any
// of Unicode's, the zero-width spaces and the byte order mark too), on
// cube. Passes when every move was read; otherwise refused with the
// Romanian reason naming the first move that could not be read, as typed
// (net/utf8.h), and its place counted in moves, and cube is left as it was.
Made<Passed> ScrambleCube(std::string_view scramble, CubeState& cube);

}  // namespace qaro

#endif  // QARO_NET_SCRAMBLE_H_
