#include "tests/support/facelets.h"

#include <cctype>

namespace qaro::test {

namespace {

constexpr std::string_view kFaceNames = "URFDLB";

// Where each face of the facelet string starts in the net, rows and columns
// from 1; its nine cells read row by row as the net draws them.
struct Corner {
  int row;
  int col;
};
constexpr Corner kFaceCorners[] = {{1, 4}, {4, 7}, {4, 4}, {7, 4}, {4, 1}, {4, 10}};

char Cell(std::string_view net, int row, int col) {
  const std::size_t at = static_cast<std::size_t>((row - 1) * 14 + col - 1);
  return at < net.size() ? net[at] : '\0';
}

}  // namespace

std::string FaceletsFromNet(std::string_view net, std::string_view face_letters) {
  std::string facelets;
  for (const Corner& corner : kFaceCorners) {
    for (int i = 0; i < 9; ++i) {
      const char shown = static_cast<char>(std::toupper(
          static_cast<unsigned char>(Cell(net, corner.row + i / 3, corner.col + i % 3))));
      const std::size_t face = face_letters.find(shown);
      facelets += face < kFaceNames.size() ? kFaceNames[face] : '?';
    }
  }
  return facelets;
}

}  // namespace qaro::test
