/*
 * Holds the sticker order, the turn motions and CodesAfter against the test model, which turns a
 * net of its own. Labelled nets are read out in pos order through CodesOf, so a sticker's index in
 * the string can be compared directly with TurnMotion::to.
 */
#include "page_answers/turn_answers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/applet_order.h"
#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"

namespace qaro {
namespace {


std::string CodesOf(const test::Net& net) {
  std::string codes;
  for (const test::Cell& cell : test::AppletCells()) codes.push_back(net.At(cell.row, cell.col));
  return codes;
}

TEST(AppletStickersTest, EachEntryIsTheNetCellOfTheTestsAppletOrder) {
  const auto cells = test::AppletCells();
  std::set<std::pair<int, int>> seen;
  for (int n = 0; n < 54; ++n) {
    const LayoutCell& s = AppletStickers()[n];
    EXPECT_EQ((test::Cell{s.row, s.column}), cells[n]) << "entry " << n + 1;
    seen.insert({s.row, s.column});
  }
  // 54 different cells among 54 entries means no cell stands for two stickers.
  EXPECT_EQ(seen.size(), 54u);
}

// Every turn carries each sticker where the test model's turn of the same
// face carries it, and its axis, layer and sense say the same: the sticker's
// cubie, turned a quarter about the axis in that sense, lands on the cubie
// of the place the sticker goes to.
TEST(MotionTest, EveryTurnAgreesWithTheTestModelAndItsOwnRotation) {
  for (const TurnRow& row : kTurnTable) {
    SCOPED_TRACE(std::string(row.notation));
    test::Net net = test::LabelledNet();
    test::ApplyMoves(net, test::Notation(row.notation));
    const std::string after = CodesOf(net);
    const TurnMotion& motion = MotionOf(row.turn);
    int moved = 0;
    for (int n = 0; n < 54; ++n) {
      // The label 'A' + n marks the sticker that began at n, so it must be found at to[n] after
      // the model's turn.
      EXPECT_EQ(after[motion.to[n]], static_cast<char>('A' + n)) << "sticker " << n + 1;
      const LayoutCell& s = AppletStickers()[n];
      const LayoutCell& d = AppletStickers()[motion.to[n]];
      // Coordinates run from 1 to 3; taking 2 away puts the cube's centre at the origin, which the
      // rotation below needs.
      int p[] = {s.x - 2, s.y - 2, s.z - 2};
      int q[] = {d.x - 2, d.y - 2, d.z - 2};
      const bool in_layer = p[motion.axis] == motion.layer - 2;
      if (!in_layer) {
        EXPECT_EQ(motion.to[n], n);
        continue;
      }
      ++moved;
      const int i = (motion.axis + 1) % 3, j = (motion.axis + 2) % 3;
      int turned[3];
      turned[motion.axis] = p[motion.axis];
      // With sense +1 a cubie at (1, 0) on axes i and j goes to (0, 1), from i towards j; with -1
      // it goes to (0, -1).
      turned[i] = -motion.sense * p[j];
      turned[j] = motion.sense * p[i];
      EXPECT_EQ((std::array<int, 3>{turned[0], turned[1], turned[2]}), (std::array<int, 3>{q[0], q[1], q[2]}))
          << "sticker " << n + 1;
    }
    // Nine stickers on the turned face and three on each of four sides; the centre counts although
    // it stays in place.
    EXPECT_EQ(moved, 21);
  }
}

TEST(CodesAfterTest, AScrambleAgreesWithTheTestModelAndIsUndoneByItsInverse) {
  test::Random random(17);
  for (int round = 0; round < 20; ++round) {
    const test::Moves moves = test::RandomMoves(random, 40);
    test::Net net = test::LabelledNet();
    const std::string start = CodesOf(net);
    test::ApplyMoves(net, moves);
    const std::optional<std::string> got = CodesAfter(start, test::PageText(moves));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, CodesOf(net));
    // Undoing needs the inverses in reverse order, last move first.
    test::Moves back;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) back.push_back(test::Inverse(*it));
    EXPECT_EQ(CodesAfter(*got, test::PageText(back)), start);
  }
}

// The codes are 53 and 55 bytes long in the first two cases; the others keep 54 and spoil the
// moves by token, odd length or letter case.
TEST(CodesAfterTest, RefusesWhatIsNoPosOrNoMoveValue) {
  const std::string pos(54, 'a');
  for (const auto& [codes, moves] : std::initializer_list<std::pair<std::string, std::string>>{
           {pos.substr(1), "F1"}, {pos + "a", ""}, {pos, "F2"}, {pos, "F1R"}, {pos, "f1"}, {pos, "X1"}}) {
    EXPECT_EQ(CodesAfter(codes, moves), std::nullopt) << codes.size() << " " << moves;
  }
  EXPECT_EQ(CodesAfter(pos, ""), pos);
}

}  // namespace
}  // namespace qaro
