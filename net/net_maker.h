// The making of an input net for qaro from what other tools and people write
// down: a scramble in standard notation, a two-phase solver's facelet string,
// or a net text with the wrong line ends. Everything is checked before a
// single byte of the net is made, so a bad source never gives half a file.
#ifndef QARO_NET_NET_MAKER_H_
#define QARO_NET_NET_MAKER_H_

#include <string>
#include <string_view>

#include "net/made.h"

namespace qaro {

// The colour letters of the faces U, R, F, D, L, B, in that order.
inline constexpr std::string_view kDefaultFaceLetters = "ARVGPB";

// What a made net holds in the cells outside the six faces.
inline constexpr char kFrameCell = '.';

// A made CUBE_IN.TXT (nine lines of twelve characters, each with CR LF), or
// why it could not be made.
using MadeNet = Made<std::string>;

// The solved cube in the given letters after the scramble, read as
// net/scramble.h tells: whole-cube and slice moves take the centres along.
MadeNet NetFromScramble(std::string_view scramble,
                        std::string_view face_letters = kDefaultFaceLetters);

// A 54-letter facelet string in the order U R F D L B (two-phase solver form:
// U1..U9, R1..R9, F1..F9, D1..D9, L1..L9, B1..B9, each face read row by row as
// seen from outside, U with B at the top, D with F at the top), letters U R F D L B.
MadeNet NetFromFacelets(std::string_view facelets,
                        std::string_view face_letters = kDefaultFaceLetters);

// A net text with any line ends (CR LF, LF, CR; a UTF-8 byte order mark and a
// trailing Ctrl-Z dropped), in the CR LF form that qaro reads. Text saved as
// UTF-16 is named as such.
MadeNet NetFromText(std::string_view text);

// Passes when face_letters are six different colour letters (V B R A P G, in
// either case).
Made<Passed> CheckFaceLetters(std::string_view face_letters);

}  // namespace qaro

#endif  // QARO_NET_NET_MAKER_H_
