#include "viewer/core/net_layout.h"

#include <algorithm>

#include "net/net.h"

namespace qaro {

namespace {

// Cell r, c (from 0) is marked with the byte 128 + 12r + c: all differ, and
// none is the filler of the facets that no cell shows.
constexpr int kFirstMark = 128;

char MarkOf(int r, int c) { return static_cast<char>(kFirstMark + 12 * r + c); }

}  // namespace

std::vector<LayoutCell> NetLayout() {
  NetGrid grid{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 12; ++c) grid[r][c] = MarkOf(r, c);
  const CubeData data = LoadCube(grid);
  std::vector<LayoutCell> cells;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Cubie& cubie = data.cube_state.at(x, y, z);
        const char facets[] = {cubie.x, cubie.y, cubie.z};
        for (int axis = 0; axis < 3; ++axis) {
          if (facets[axis] == kFiller) continue;
          int mark = static_cast<unsigned char>(facets[axis]) - kFirstMark;
          cells.push_back({mark / 12 + 1, mark % 12 + 1, x, y, z, axis});
        }
      }
  std::sort(cells.begin(), cells.end(), [](const LayoutCell& a, const LayoutCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  return cells;
}

}  // namespace qaro
