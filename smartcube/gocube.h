// The GoCube and Rubik's Connected: Nordic UART service
// 6e400001-b5a3-f393-e0a9-e50e24dcca9e, notifying on 6e400003-… one framed
// message each: 0x2A, its length (the bytes after this one), its type, its
// payload, a checksum (the sum of every byte before it, modulo 256) and
// 0x0D 0x0A. Type 1 holds turns as pairs of bytes: a turn code (face times
// two, plus one when counter-clockwise; faces blue, green, white, yellow,
// red, orange, the centres of B F U D R L as the cube stands with white up
// and green in front) and the new orientation of that face's centre. Type 2
// holds the whole state: for each face in that order, its centre's colour
// (the same codes) and the colours of its other eight stickers going round
// clockwise as seen from outside, from the top left one in the two-phase
// solver's drawing of the face (pieces.h), except U from the bottom left and
// D from the top right; any bytes after those 54 are the centres'
// orientations. Type 5 holds the battery in per cent. Requests are single
// bytes written to 6e400002-…: 0x33 asks for the state, 0x32 the battery.
#ifndef QARO_SMARTCUBE_GOCUBE_H_
#define QARO_SMARTCUBE_GOCUBE_H_

#include <string_view>

#include "smartcube/cube_event.h"

namespace qaro::smart {

// The turns, the state or the battery of one message; other types say
// nothing.
CubeEvent DecodeGoCube(std::string_view message);

// The requests for the state and for the battery.
inline constexpr std::string_view kGoCubeStateRequest = "\x33";
inline constexpr std::string_view kGoCubeBatteryRequest = "\x32";

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_GOCUBE_H_
