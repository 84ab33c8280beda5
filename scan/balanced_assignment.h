// The assignment of stickers to colours in which every colour gets the same
// number of stickers and the colour distances add up to the least: the
// Hungarian method on the square table of stickers against colour places.
#ifndef QARO_SCAN_BALANCED_ASSIGNMENT_H_
#define QARO_SCAN_BALANCED_ASSIGNMENT_H_

#include <vector>

namespace qaro::scan {

// cost[i][k]: what putting item i in class k costs. With n items and m
// classes, n a multiple of m, every class gets n / m items; the answer is
// each item's class, with the least total cost. Empty when the table is
// empty, ragged, or n is no multiple of m.
std::vector<int> BalancedAssignment(const std::vector<std::vector<double>>& cost);

// The same for a square table of items against places, one item per place:
// the place of each item.
std::vector<int> MinCostMatching(const std::vector<std::vector<double>>& cost);

}  // namespace qaro::scan

#endif  // QARO_SCAN_BALANCED_ASSIGNMENT_H_
