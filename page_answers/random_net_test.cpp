/*
 * Checks how RandomNet turns bytes into moves, first against hand-written move lists on the tests'
 * own cube, then on long runs of bytes for a readable net that is not solved.
 */
#include "page_answers/random_net.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "net/net_maker.h"
#include "tests/support/net_model.h"

namespace qaro {
namespace {

// Each usable byte is one turn of the table, in its order; the rest are
// skipped.
TEST(RandomNetTest, EachUsableByteIsOneTurnInTheTablesOrder) {
  // The lengths are given because a NUL byte would otherwise end the string. In the first case 0
  // is F, 4 is R, 252 is skipped and 13 % 12 = 1 is F'.
  const std::pair<std::string, std::string_view> cases[] = {
      {std::string("\x00\x04\xfc\x0d", 4), "F R F'"},
      {std::string("\x0b\xff\x16\x17", 4), "D' D D'"},
      {std::string("\x08\x09\x0a", 3), "U U' D"},
      {"", ""},
  };
  for (const auto& [bytes, moves] : cases) {
    test::Net want = test::SolvedNet({'A', 'P', 'V', 'R', 'B', 'G'});
    test::ApplyMoves(want, test::Notation(moves));
    const std::optional<test::Net> got = test::FromFileBytes(RandomNet(bytes));
    ASSERT_TRUE(got.has_value()) << moves;
    test::CopyFrame(*got, want);
    EXPECT_EQ(*got, want) << moves;
  }
}

TEST(RandomNetTest, ManyTurnsGiveAFullCubeThatIsNotSolved) {
  // The fixed seed makes every run of the test draw the same bytes.
  std::mt19937 engine(5);
  for (int round = 0; round < 10; ++round) {
    std::string bytes(600, '\0');
    for (char& c : bytes) c = static_cast<char>(engine() & 0xff);
    const std::optional<test::Net> net = test::FromFileBytes(RandomNet(bytes));
    ASSERT_TRUE(net.has_value());
    EXPECT_FALSE(test::IsSolved(*net));
  }
}

}  // namespace
}  // namespace qaro
