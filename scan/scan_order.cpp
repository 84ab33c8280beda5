#include "scan/scan_order.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "net/net_layout.h"

namespace qaro::scan {

namespace {

// Whether a net cell shows the face of that letter: the facet along the
// face's axis of a cubie on the face's side.
bool OnFace(const LayoutCell& cell, char face) {
  switch (face) {
    case 'L': return cell.axis == 0 && cell.x == 1;
    case 'R': return cell.axis == 0 && cell.x == 3;
    case 'D': return cell.axis == 1 && cell.y == 1;
    case 'U': return cell.axis == 1 && cell.y == 3;
    case 'F': return cell.axis == 2 && cell.z == 1;
    case 'B': return cell.axis == 2 && cell.z == 3;
  }
  return false;
}

std::array<NetCell, kStickers> BuildScanCells() {
  // The layout comes in row then column order: each face's nine cells in
  // that order are its picture read row by row.
  const std::vector<LayoutCell> layout = NetLayout();
  std::array<NetCell, kStickers> cells{};
  int n = 0;
  for (int f = 0; f < 6; ++f)
    for (const LayoutCell& cell : layout)
      if (OnFace(cell, kScanFaces[f]) && n < kStickers) cells[n++] = {cell.row, cell.column};
  if (n != kStickers) throw std::logic_error("the net layout has no nine cells per face");
  return cells;
}

}  // namespace

const std::array<NetCell, kStickers>& ScanCells() {
  static const std::array<NetCell, kStickers> cells = BuildScanCells();
  return cells;
}

}  // namespace qaro::scan
