#include "scan/balanced_assignment.h"

#include <limits>

namespace qaro::scan {

std::vector<int> MinCostMatching(const std::vector<std::vector<double>>& cost) {
  // Shortest augmenting paths with row and column potentials, one row
  // added at a time: n^3 steps, and no cost is ever compared with a
  // made-up infinity of the same size as real costs.
  const int n = static_cast<int>(cost.size());
  for (const auto& row : cost)
    if (static_cast<int>(row.size()) != n) return {};
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> row_pot(n + 1, 0), col_pot(n + 1, 0);
  std::vector<int> row_of(n + 1, 0), way(n + 1, 0);  // column 0 is the new row's start
  for (int i = 1; i <= n; ++i) {
    row_of[0] = i;
    int col = 0;
    std::vector<double> least(n + 1, kInf);
    std::vector<bool> used(n + 1, false);
    do {
      used[col] = true;
      int row = row_of[col], next = 0;
      double delta = kInf;
      for (int j = 1; j <= n; ++j) {
        if (used[j]) continue;
        double reduced = cost[row - 1][j - 1] - row_pot[row] - col_pot[j];
        if (reduced < least[j]) least[j] = reduced, way[j] = col;
        if (least[j] < delta) delta = least[j], next = j;
      }
      for (int j = 0; j <= n; ++j) {
        if (used[j]) {
          row_pot[row_of[j]] += delta;
          col_pot[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      col = next;
    } while (row_of[col] != 0);
    do {
      int previous = way[col];
      row_of[col] = row_of[previous];
      col = previous;
    } while (col != 0);
  }
  std::vector<int> place(n, 0);
  for (int j = 1; j <= n; ++j) place[row_of[j] - 1] = j - 1;
  return place;
}

std::vector<int> BalancedAssignment(const std::vector<std::vector<double>>& cost) {
  const std::size_t n = cost.size();
  if (n == 0) return {};
  const std::size_t m = cost[0].size();
  if (m == 0 || n % m != 0) return {};
  for (const auto& row : cost)
    if (row.size() != m) return {};
  // Each class becomes n / m places of the same cost.
  const std::size_t per_class = n / m;
  std::vector<std::vector<double>> places(n, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t p = 0; p < n; ++p) places[i][p] = cost[i][p / per_class];
  std::vector<int> place = MinCostMatching(places);
  for (int& p : place) p /= static_cast<int>(per_class);
  return place;
}

}  // namespace qaro::scan
