#include "net/net_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tests/support/net_model.h"

namespace qaro {
namespace {

std::string PositionName(const LayoutCell& cell) {
  std::string name;
  if (cell.x != 2) name.push_back(cell.x == 1 ? 'L' : 'R');
  if (cell.y != 2) name.push_back(cell.y == 1 ? 'D' : 'U');
  if (cell.z != 2) name.push_back(cell.z == 1 ? 'F' : 'B');
  return name;
}

test::Face FacetFace(const LayoutCell& cell) {
  using test::Face;
  if (cell.axis == 0) return cell.x == 1 ? Face::kL : Face::kR;
  if (cell.axis == 1) return cell.y == 1 ? Face::kD : Face::kU;
  return cell.z == 1 ? Face::kF : Face::kB;
}

TEST(NetLayoutTest, EachFaceCellShowsTheStickerThatTheTestModelPutsThere) {
  std::set<std::pair<int, int>> seen;
  for (const LayoutCell& cell : NetLayout()) {
    auto where = test::StickerCell(PositionName(cell), FacetFace(cell));
    ASSERT_TRUE(where.has_value()) << PositionName(cell);
    EXPECT_EQ((test::Cell{cell.row, cell.column}), *where) << PositionName(cell);
    EXPECT_TRUE(seen.emplace(cell.row, cell.column).second);
  }
  EXPECT_EQ(seen.size(), 54u);
}

}  // namespace
}  // namespace qaro
