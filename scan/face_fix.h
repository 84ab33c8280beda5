// A scanned net with pieces no cube has, mended by the mistakes a scan
// makes: a face photographed turned (the user held the cube a quarter or a
// half turn off while taking it), two such faces, two centres read in
// each other's colour (a red and an orange centre close in a dim room's
// picture), which no other sticker can tell, or two faces shown in each
// other's turn (the person showed U when L was asked for, and L when U
// was), held any way round. The fix is the change after
// which the program solves the cube, or at least every piece exists; the
// checks are the program's own (a run in memory and the page's piece
// checks), not a second set of rules.
#ifndef QARO_SCAN_FACE_FIX_H_
#define QARO_SCAN_FACE_FIX_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scan/scan_order.h"

namespace qaro::scan {

// One face's nine stickers turned quarters times clockwise as the net draws
// the face.
struct FaceTurn {
  char face = 0;  // U L F R B D
  int quarters = 0;
  friend bool operator==(const FaceTurn&, const FaceTurn&) = default;
};

// The change that fixes a net, if any.
struct FaceFix {
  std::vector<FaceTurn> turns;  // none, one or two faces, in the order U L F R B D
  std::string swapped;          // the two faces whose centres swap colours, or ""
  std::string net;              // the net changed; empty when nothing helps or
                                // the net needs nothing
  std::vector<NetCell> cells;   // the stickers the change gives another colour
  std::string exchanged;        // the two faces whose pictures change places
                                // (before turns, which then say how each is
                                // turned in its place), or ""
};

// Finds the fix for net (CUBE_IN.TXT bytes). Two centres are swapped only
// when one is among doubtful (the stickers the scan was unsure of, and the
// centres that look most alike), pairs of two such centres first: any two
// opposite centres swapped mend the same pieces. A net the program already
// solves needs none; one whose centres are not six colours has none. Of
// several, one after which the program solves the cube comes first; then
// the smaller change: one face turned (faces in the order U L F R B D,
// quarters from 1 to 3), two centres swapped, two faces turned, two
// centres swapped and one face turned, two faces' pictures exchanged (each
// turned as it helps).
FaceFix FixFace(std::string_view net, std::span<const NetCell> doubtful = {});

// The net with the nine stickers of face (U L F R B D) turned quarters
// times clockwise as the net draws it; the same bytes for another letter.
std::string TurnFaceStickers(std::string_view net, char face, int quarters);

}  // namespace qaro::scan

#endif  // QARO_SCAN_FACE_FIX_H_
