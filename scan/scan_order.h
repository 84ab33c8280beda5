// The order in which the page has the faces photographed, F R B L U D, and
// where each sticker of each picture goes in the net: a face's picture is
// the face as the net draws it (B as seen from behind, U with its back row
// on top, D with its front row on top), row by row.
#ifndef QARO_SCAN_SCAN_ORDER_H_
#define QARO_SCAN_SCAN_ORDER_H_

#include <array>

namespace qaro::scan {

inline constexpr int kStickers = 54;
// The faces by their letters, in the order they are photographed.
inline constexpr char kScanFaces[] = "FRBLUD";

// A net cell, row and column from 1.
struct NetCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const NetCell&, const NetCell&) = default;
};

// For scan index 9 f + i (face f of the scan order, sticker i of its
// picture), the net cell it shows; found from the layout the program
// reads nets in.
const std::array<NetCell, kStickers>& ScanCells();

// The scan index of the centre of face f of the scan order.
constexpr int CentreIndex(int f) { return 9 * f + 4; }

}  // namespace qaro::scan

#endif  // QARO_SCAN_SCAN_ORDER_H_
