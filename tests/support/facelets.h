// The tests' own reading of a net as a two-phase solver's facelet string, so
// that facelet strings the net maker draws can be read back and compared.
#ifndef QARO_TESTS_SUPPORT_FACELETS_H_
#define QARO_TESTS_SUPPORT_FACELETS_H_

#include <string>
#include <string_view>

namespace qaro::test {

// The 54 facelets U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 B1..B9 of a net of nine
// CR LF lines, each the face letter (U R F D L B) whose colour in
// face_letters (in that order) it shows, in either case; '?' for a cell of
// no face colour.
std::string FaceletsFromNet(std::string_view net, std::string_view face_letters = "ARVGPB");

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_FACELETS_H_
