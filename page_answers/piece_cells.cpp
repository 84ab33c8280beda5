/*
 * Finds where pieces stand by colour. The codes are laid onto a cube, each home place of the
 * sub-step is turned into the colours its face centres ask for, and the place that now carries
 * those colours is written out as net cells.
 */
#include "page_answers/piece_cells.h"

#include <vector>

#include "cube/cube.h"
#include "net/net_layout.h"
#include "solver/steps.h"
#include "page_answers/byte_json.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

// The colours of the piece at home in place: each face's centre colour on
// the axis the place faces it, the filler elsewhere.
Cubie HomeColours(const CubeState& cube, Position place) {
  // A coordinate other than 2 means the place lies on that axis's outer layer. For (1, 2, 3), x
  // comes from the centre (1, 2, 2), z from (2, 2, 3), and y keeps the filler.
  Cubie colours;
  if (place.x != 2) colours.x = cube.at(place.x, 2, 2).x;
  if (place.y != 2) colours.y = cube.at(2, place.y, 2).y;
  if (place.z != 2) colours.z = cube.at(2, 2, place.z).z;
  return colours;
}

CubeState CubeOfCodes(std::string_view codes) {
  CubeState cube;
  const auto& stickers = AppletStickers();
  for (std::size_t n = 0; n < stickers.size(); ++n) {
    Cubie& cubie = cube.at(stickers[n].x, stickers[n].y, stickers[n].z);
    (stickers[n].axis == 0 ? cubie.x : stickers[n].axis == 1 ? cubie.y : cubie.z) = codes[n];
  }
  return cube;
}

}  // namespace

std::string PieceCellsAnswer(std::string_view codes, std::string_view step) {
  const SubStep* row = SubStepNamed(step);
  std::vector<NetCell> cells;
  if (row != nullptr && codes.size() == AppletStickers().size()) {
    const CubeState cube = CubeOfCodes(codes);
    PositionTable positions;
    positions.Fill();
    for (Position place : row->pieces) {
      const Position now = FindPiece(cube, positions, HomeColours(cube, place));
      // A default Position means no match; skipping it leaves the other pieces' cells in the
      // answer.
      if (now == Position{}) continue;
      for (const NetCell& cell : PlaceCells(now)) cells.push_back(cell);
    }
  }
  std::string out = "[";
  for (const NetCell& cell : cells) {
    if (out.size() > 1) out.push_back(',');
    AppendJsonNumbers(out, {cell.first, cell.second});
  }
  out.push_back(']');
  return out;
}

}  // namespace qaro
