#include "tests/support/applet_order.h"

#include <stdexcept>

namespace qaro::test {

std::array<Cell, 54> AppletCells() {
  std::array<Cell, 54> cells{};
  std::size_t entry = 0;
  for (const AppletGroup& group : kAppletOrder) {
    for (std::string_view position : group.positions) {
      std::optional<Cell> cell = StickerCell(position, group.facet);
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

}  // namespace qaro::test
