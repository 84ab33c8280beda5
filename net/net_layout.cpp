#include "net/net_layout.h"

#include <algorithm>

#include "net/net.h"

namespace qaro {

namespace {

// Cell r, c (from 0) is marked with the byte 128 + 12r + c: all differ, and
// none is the filler of the facets that no cell shows.
constexpr int kFirstMark = 128;

char MarkOf(int r, int c) { return static_cast<char>(kFirstMark + 12 * r + c); }

}  // namespace

std::vector<NetCell> PlaceCells(Position place) {
  std::vector<NetCell> cells;
  for (const LayoutCell& cell : NetLayout()) {
    if (cell.x == place.x && cell.y == place.y && cell.z == place.z) {
      cells.emplace_back(cell.row, cell.column);
    }
  }
  return cells;
}

std::string PlaceName(Position place) {
  std::string name;
  if (place.x != 2) name.push_back(place.x == 1 ? 'L' : 'R');
  if (place.y != 2) name.push_back(place.y == 1 ? 'D' : 'U');
  if (place.z != 2) name.push_back(place.z == 1 ? 'F' : 'B');
  return name;
}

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
