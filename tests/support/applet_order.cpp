#include "tests/support/applet_order.h"

#include <stdexcept>

#include "tests/support/output_texts.h"

namespace qaro::test {

namespace {

// The face whose stickers group lists.
Face FaceOfGroup(const AppletGroup& group) {
  for (Face face : kFaces) {
    if (FaceLetter(face) == group.facet) return face;
  }
  throw std::logic_error("applet group of no face");
}

}  // namespace

std::array<Cell, 54> AppletCells() {
  std::array<Cell, 54> cells{};
  std::size_t entry = 0;
  for (const AppletGroup& group : kAppletOrder) {
    for (std::string_view position : group.positions) {
      std::optional<Cell> cell = StickerCell(position, FaceOfGroup(group));
      if (!cell) throw std::logic_error("applet entry without a sticker");
      cells[entry++] = *cell;
    }
  }
  return cells;
}

char AppletCode(char cell) {
  if (cell >= 'a' && cell <= 'z') cell = static_cast<char>(cell - 'a' + 'A');
  std::size_t k = kCodedColours.find(cell);
  return static_cast<char>('a' + (k == std::string_view::npos ? kCodedColours.size() : k));
}

std::string AppletCodes(const Net& net) {
  static const std::array<Cell, 54> kCells = AppletCells();
  std::string codes;
  for (Cell cell : kCells) codes += AppletCode(net.At(cell.row, cell.col));
  return codes;
}

Net LabelledNet() {
  Net net = SolvedNet({'U', 'L', 'F', 'R', 'B', 'D'});
  const auto cells = AppletCells();
  for (int n = 0; n < 54; ++n) net.At(cells[n].row, cells[n].col) = static_cast<char>('A' + n);
  return net;
}

}  // namespace qaro::test
