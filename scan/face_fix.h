// A face photographed turned: when the user held the cube a quarter or a
// half turn off while taking one face, that face's nine stickers sit turned
// in the net and pieces appear that no cube has. The fix is the turn of one
// face's stickers after which the program solves the cube, or at least
// every piece exists; the checks are the program's own (a run in memory
// and the page's piece checks), not a second set of rules.
#ifndef QARO_SCAN_FACE_FIX_H_
#define QARO_SCAN_FACE_FIX_H_

#include <string>
#include <string_view>

namespace qaro::scan {

// The turn that fixes a net, if any.
struct FaceFix {
  char face = 0;     // U L F R B D, or 0 when no turn of one face helps
                     // or the net needs none
  int quarters = 0;  // quarter turns clockwise, as the net draws the face
  std::string net;   // the net with that face turned; empty with no face
};

// Finds the turn for net (CUBE_IN.TXT bytes). A net the program already
// solves needs none; one whose centres are not six colours has none. Of several turns, one after which the program solves
// the cube comes first; faces are tried in the order U L F R B D and
// quarters from 1 to 3.
FaceFix FixFace(std::string_view net);

// The net with the nine stickers of face (U L F R B D) turned quarters
// times clockwise as the net draws it; the same bytes for another letter.
std::string TurnFaceStickers(std::string_view net, char face, int quarters);

}  // namespace qaro::scan

#endif  // QARO_SCAN_FACE_FIX_H_
