// A cube drawn from fuzz bytes, together with the end that a run on it must
// reach. The bytes drive the test support's random cube generator, one byte
// per choice: the colour letters, the pieces' arrangement, twists and flips
// (made reachable by turns, as on a real cube), the piece defects and the
// frame cells; then sticker defects and the shape of the file's lines. The
// test model, not the program, draws the net, so the expected end is judged
// independently.
//
// Byte layout (missing bytes read as 0, so a short input is a solved cube):
//   0      defects: bit 0 twist a corner, bit 1 exchange two edges, bit 2 flip
//          an edge, bit 3 exchange two corners, bit 4 mirror a corner (two of
//          its stickers exchanged), bit 5 recolour one face cell, bit 6 CR
//          alone as line end, bit 7 one extra byte after each line's twelve
//          characters and the rest of the input after the ninth line
//   1-3    where the mirrored corner and the recoloured cell go, and the
//          cell's new colour
//   4-     the generator's choices: colours, pieces, piece defects, frame;
//          then the line tails
#ifndef QARO_FUZZ_FUZZED_CUBE_H_
#define QARO_FUZZ_FUZZED_CUBE_H_

#include <string>
#include <string_view>

namespace qaro::fuzz {

struct FuzzedCube {
  std::string file;     // the input net file
  std::string picture;  // the nine rows as the report's start picture shows them
  // The error message the run must end with; empty when it must end normally.
  std::string_view expected_message;
};

FuzzedCube DecodeCube(std::string_view bytes);

}  // namespace qaro::fuzz

#endif  // QARO_FUZZ_FUZZED_CUBE_H_
