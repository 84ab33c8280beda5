#include "scan/balanced_assignment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace qaro::scan {
namespace {

using Table = std::vector<std::vector<double>>;

Table RandomTable(std::mt19937& engine, int rows, int cols) {
  std::uniform_int_distribution<int> value(0, 20);
  Table table(rows, std::vector<double>(cols));
  for (auto& row : table)
    for (double& x : row) x = value(engine);  // ties on purpose
  return table;
}

// The least total over every way of giving each class rows / cols items,
// found by trying every order of the items.
double BruteForceBalanced(const Table& cost) {
  const int n = static_cast<int>(cost.size()), m = static_cast<int>(cost[0].size());
  std::vector<int> classes(n);
  for (int i = 0; i < n; ++i) classes[i] = i / (n / m);
  double best = 1e18;
  do {
    double total = 0;
    for (int i = 0; i < n; ++i) total += cost[i][classes[i]];
    best = std::min(best, total);
  } while (std::next_permutation(classes.begin(), classes.end()));
  return best;
}

TEST(BalancedAssignment, LeastTotalWithEqualClasses) {
  std::mt19937 engine(19);
  struct Shape {
    int items, classes;
  };
  const Shape shapes[] = {{1, 1}, {4, 2}, {6, 3}, {6, 2}, {8, 4}, {9, 3}, {8, 8}};
  for (const Shape& shape : shapes) {
    for (int trial = 0; trial < 20; ++trial) {
      Table cost = RandomTable(engine, shape.items, shape.classes);
      std::vector<int> classes = BalancedAssignment(cost);
      ASSERT_EQ(classes.size(), static_cast<std::size_t>(shape.items));
      std::vector<int> count(shape.classes, 0);
      double total = 0;
      for (int i = 0; i < shape.items; ++i) {
        ASSERT_GE(classes[i], 0);
        ASSERT_LT(classes[i], shape.classes);
        ++count[classes[i]];
        total += cost[i][classes[i]];
      }
      for (int c : count) EXPECT_EQ(c, shape.items / shape.classes);
      EXPECT_DOUBLE_EQ(total, BruteForceBalanced(cost)) << shape.items << "x" << shape.classes;
    }
  }
}

// The scanner's own size: 48 stickers in six classes. Costs where the
// nearest class of each item is known to fit the balance give exactly it.
TEST(BalancedAssignment, NearestClassesKeptWhenTheyBalance) {
  std::mt19937 engine(7);
  std::vector<int> truth(48);
  for (int i = 0; i < 48; ++i) truth[i] = i % 6;
  std::shuffle(truth.begin(), truth.end(), engine);
  std::uniform_real_distribution<double> far(10, 100), near(0, 9);
  Table cost(48, std::vector<double>(6));
  for (int i = 0; i < 48; ++i)
    for (int k = 0; k < 6; ++k) cost[i][k] = k == truth[i] ? near(engine) : far(engine);
  EXPECT_EQ(BalancedAssignment(cost), truth);
}

TEST(BalancedAssignment, MalformedTablesGiveNothing) {
  const Table cases[] = {
      {},
      {{}},
      {{1, 2}, {3, 4}, {5, 6}},  // three items, two classes
      {{1, 2}, {3}},             // ragged
  };
  for (const Table& cost : cases) EXPECT_TRUE(BalancedAssignment(cost).empty());
  EXPECT_TRUE(MinCostMatching({{1, 2}, {3, 4}, {5, 6}}).empty());
}

}  // namespace
}  // namespace qaro::scan
