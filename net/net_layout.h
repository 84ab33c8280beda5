// Which net cell shows which facet, found by loading a net whose cells all
// differ, so that the page draws and paints nets in the layout the program
// reads without a copy of it.
#ifndef QARO_NET_NET_LAYOUT_H_
#define QARO_NET_NET_LAYOUT_H_

#include <string>
#include <utility>
#include <vector>

#include "cube/cube.h"

namespace qaro {

// A face cell of the net (row and column from 1) and the facet it shows:
// the cubie's x, y, z and the facet's axis (0 = x, 1 = y, 2 = z).
struct LayoutCell {
  int row;
  int column;
  int x;
  int y;
  int z;
  int axis;
};

// The 54 face cells, in row then column order.
std::vector<LayoutCell> NetLayout();

// A net cell: row and column from 1.
using NetCell = std::pair<int, int>;

// The net cells that show the stickers of the piece at place, in row then
// column order.
std::vector<NetCell> PlaceCells(Position place);

// The face letters of place in x, y, z order ("LUF", "UB").
std::string PlaceName(Position place);

}  // namespace qaro

#endif  // QARO_NET_NET_LAYOUT_H_
