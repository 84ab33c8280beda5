#include "net/net.h"

#include <algorithm>
#include <string_view>

namespace qaro {

namespace {

// A facet of a cubie: the one that faces along x, y or z.
using Axis = char Cubie::*;
namespace axis {
constexpr Axis kX = &Cubie::x;
constexpr Axis kY = &Cubie::y;
constexpr Axis kZ = &Cubie::z;
}  // namespace axis

char& FacetOf(Cubie& cubie, Axis axis) { return cubie.*axis; }

// A face cell of the net and the facet it shows; rows and columns from 1.
struct FaceCell {
  int row;
  int column;
  Position position;
  Axis facet;
  int index;  // the position's cubie index
};

constexpr Position At(int x, int y, int z) {
  return Position{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                  static_cast<std::uint8_t>(z)};
}

// The cross layout: U on top, L F R B side by side (B seen from behind, its
// column 10 next to R), D below; each face unfolded from the front.
consteval std::array<FaceCell, 54> BuildCellMap() {
  std::array<FaceCell, 54> cells{};
  int n = 0;
  for (int r = 1; r <= kNetRows; ++r) {
    for (int c = 1; c <= kNetColumns; ++c) {
      if (r <= 3 && c >= 4 && c <= 6) cells[n++] = {r, c, At(c - 3, 3, 4 - r), axis::kY, 0};
      if (r >= 4 && r <= 6 && c <= 3) cells[n++] = {r, c, At(1, 7 - r, 4 - c), axis::kX, 0};
      if (r >= 4 && r <= 6 && c >= 4 && c <= 6) cells[n++] = {r, c, At(c - 3, 7 - r, 1), axis::kZ, 0};
      if (r >= 4 && r <= 6 && c >= 7 && c <= 9) cells[n++] = {r, c, At(3, 7 - r, c - 6), axis::kX, 0};
      if (r >= 4 && r <= 6 && c >= 10) cells[n++] = {r, c, At(13 - c, 7 - r, 3), axis::kZ, 0};
      if (r >= 7 && c >= 4 && c <= 6) cells[n++] = {r, c, At(c - 3, 1, r - 6), axis::kY, 0};
    }
  }
  if (n != 54) throw "the cell map needs 54 face cells";
  for (FaceCell& cell : cells) cell.index = CubeState::IndexOf(cell.position);
  return cells;
}

constexpr std::array<FaceCell, 54> kCellMap = BuildCellMap();

// One face of the applet order: the facet it shows and its nine positions.
struct AppletFace {
  Axis facet;
  std::array<Position, 9> positions;
};

consteval std::array<Position, 9> NineNamed(std::string_view names) {
  std::array<Position, 9> positions{};
  for (Position& p : positions) {
    std::size_t blank = names.find(' ');
    p = PositionNamed(names.substr(0, blank));
    names.remove_prefix(blank == std::string_view::npos ? names.size() : blank + 1);
  }
  if (!names.empty()) throw "more than nine positions";
  return positions;
}

constexpr AppletFace kAppletOrder[] = {
    {axis::kZ, NineNamed("LUB UB RUB LB B RB LDB DB RDB")},
    {axis::kZ, NineNamed("LDF DF RDF LF F RF LUF UF RUF")},
    {axis::kY, NineNamed("LUF UF RUF LU U RU LUB UB RUB")},
    {axis::kX, NineNamed("RUF RF RDF RU R RD RUB RB RDB")},
    {axis::kY, NineNamed("RDF DF LDF RD D LD RDB DB LDB")},
    {axis::kX, NineNamed("LUF LU LUB LF L LB LDF LD LDB")},
};

// Every facet of goal shows the colour of the centre of the face it points
// to; the rest hold the filler.
void BuildGoal(const CubeState& cube, CubeState& goal) {
  const char front = cube.at(2, 2, 1).z, back = cube.at(2, 2, 3).z;
  const char down = cube.at(2, 1, 2).y, up = cube.at(2, 3, 2).y;
  const char left = cube.at(1, 2, 2).x, right = cube.at(3, 2, 2).x;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      goal.at(i, j, 1).z = front;
      goal.at(i, j, 3).z = back;
      goal.at(i, 1, j).y = down;
      goal.at(i, 3, j).y = up;
      goal.at(1, i, j).x = left;
      goal.at(3, i, j).x = right;
    }
  }
}

void FillAppletCodes(const CubeState& cube, AppletCodes& codes) {
  int n = 0;
  for (const AppletFace& face : kAppletOrder) {
    for (Position p : face.positions) {
      Cubie cubie = cube.at(p);
      codes[n++] = ColourCode(FacetOf(cubie, face.facet));
    }
  }
}

}  // namespace

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

char ColourCode(char letter) {
  struct ColourCodeRow {
    char letter;
    char code;
  };
  // Compared in this order; any other character gets kNoColourCode.
  constexpr ColourCodeRow kColourCodeTable[] = {
      {'V', 'a'}, {'B', 'b'}, {'R', 'c'}, {'A', 'd'}, {'P', 'e'}, {'G', 'f'},
  };
  for (const ColourCodeRow& row : kColourCodeTable) {
    if (UpperCase(letter) == row.letter) return row.code;
  }
  return kNoColourCode;
}

CubeData LoadCube(const NetGrid& grid) {
  CubeData data;
  data.position_table.Fill();
  data.net_grid = grid;
  for (const FaceCell& cell : kCellMap) {
    FacetOf(data.cube_state.at(cell.position), cell.facet) = grid[cell.row - 1][cell.column - 1];
  }
  BuildGoal(data.cube_state, data.goal_state);
  FillAppletCodes(data.cube_state, data.applet_codes);
  return data;
}

std::string Picture(const CubeState& cube, NetGrid& grid) {
  for (const FaceCell& cell : kCellMap) {
    grid[cell.row - 1][cell.column - 1] = cube.at_index(cell.index).*cell.facet;
  }
  std::string picture(grid.size() * (grid[0].size() + 2), '\n');
  char* out = picture.data();
  for (const auto& row : grid) {
    out = std::copy(row.begin(), row.end(), out);
    *out = '\r';
    out += 2;
  }
  return picture;
}

}  // namespace qaro
