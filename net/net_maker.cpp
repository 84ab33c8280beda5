#include "net/net_maker.h"

#include <array>
#include <vector>

#include "io/printable.h"
#include "net/net.h"
#include "net/scramble.h"
#include "text/fill.h"
#include "text/qaro_net.h"

namespace qaro {

namespace {

constexpr std::string_view kFaceNames = "URFDLB";
constexpr std::string_view kColourLetters = "VBRAPG";
constexpr int kRowLength = 12;
constexpr int kNetRows = 9;

// The top left cell of each face in the net, rows and columns from 1, in the
// order of kFaceNames. Every face of the two-phase form reads row by row as
// the net draws it, so its nine facelets fill this block left to right.
struct FaceBlock {
  int row;
  int column;
};
constexpr FaceBlock kFaceBlocks[] = {{1, 4}, {4, 7}, {4, 4}, {7, 4}, {4, 1}, {4, 10}};

char& FaceletCell(NetGrid& grid, std::size_t n) {
  const FaceBlock& block = kFaceBlocks[n / 9];
  const std::size_t i = n % 9;
  return grid[block.row - 1 + i / 3][block.column - 1 + i % 3];
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

MadeNet Failure(std::string error) {
  MadeNet made;
  made.error = std::move(error);
  return made;
}

// The text of grid, drawn the way the report draws the cube.
MadeNet Drawn(NetGrid grid) {
  const CubeData data = LoadCube(grid);
  MadeNet made;
  made.ok = true;
  made.net = Picture(data.cube_state, grid);
  return made;
}

// The grid of a checked facelet string.
NetGrid FaceletGrid(std::string_view facelets, std::string_view face_letters) {
  NetGrid grid;
  for (auto& row : grid) row.fill(kFrameCell);
  for (std::size_t n = 0; n < facelets.size(); ++n) {
    FaceletCell(grid, n) = face_letters[kFaceNames.find(facelets[n])];
  }
  return grid;
}

std::string CheckFacelets(std::string_view facelets) {
  if (facelets.size() != 54) {
    return text::Fill(text::kFaceletCount, {std::to_string(facelets.size())});
  }
  std::array<int, 6> counts{};
  for (std::size_t n = 0; n < facelets.size(); ++n) {
    const std::size_t face = kFaceNames.find(facelets[n]);
    if (face == std::string_view::npos) {
      return text::Fill(text::kUnknownFaceLetter,
                        {Printable(facelets.substr(n, 1)), std::to_string(n + 1)});
    }
    if (n % 9 == 4 && face != n / 9) {
      return text::Fill(text::kWrongCentre, {std::to_string(n + 1), kFaceNames.substr(n / 9, 1),
                                             facelets.substr(n, 1)});
    }
    ++counts[face];
  }
  for (std::size_t face = 0; face < counts.size(); ++face) {
    if (counts[face] != 9) {
      return text::Fill(text::kLetterCount,
                        {kFaceNames.substr(face, 1), std::to_string(counts[face])});
    }
  }
  return {};
}

// The lines of text, without their ends; a line end is CR LF, LF or CR.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool AllBlank(std::string_view text) {
  for (char c : text) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

bool IsFaceCell(int row, int column) {
  for (const FaceBlock& block : kFaceBlocks) {
    if (row >= block.row && row < block.row + 3 && column >= block.column &&
        column < block.column + 3) {
      return true;
    }
  }
  return false;
}

bool IsColourLetter(char c) { return kColourLetters.find(UpperCase(c)) != std::string_view::npos; }

std::string CheckLine(std::string_view line, int number) {
  const std::string where = std::to_string(number);
  if (line.size() < kRowLength) {
    return text::Fill(text::kLineTooShort, {where, std::to_string(line.size())});
  }
  if (!AllBlank(line.substr(kRowLength))) {
    return text::Fill(text::kLineTooLong, {where, std::to_string(line.size())});
  }
  for (int column = 1; column <= kRowLength; ++column) {
    const char c = line[column - 1];
    if (IsFaceCell(number, column) && !IsColourLetter(c)) {
      return text::Fill(text::kNotAColour, {where, std::to_string(column),
                                            Printable(line.substr(column - 1, 1))});
    }
  }
  return {};
}

}  // namespace

std::string CheckFaceLetters(std::string_view face_letters) {
  if (face_letters.size() != 6) {
    return text::Fill(text::kColourCount,
                      {Printable(face_letters), std::to_string(face_letters.size())});
  }
  for (std::size_t i = 0; i < face_letters.size(); ++i) {
    if (!IsColourLetter(face_letters[i])) {
      return text::Fill(text::kUnknownColour,
                        {Printable(face_letters.substr(i, 1)), std::to_string(i + 1)});
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (UpperCase(face_letters[j]) == UpperCase(face_letters[i])) {
        return text::Fill(text::kColourTwice, {face_letters.substr(i, 1), std::to_string(j + 1),
                                               std::to_string(i + 1)});
      }
    }
  }
  return {};
}

MadeNet NetFromScramble(std::string_view scramble, std::string_view face_letters) {
  if (std::string error = CheckFaceLetters(face_letters); !error.empty()) return Failure(error);
  std::string solved;
  for (char face : kFaceNames) solved.append(9, face);
  NetGrid grid = FaceletGrid(solved, face_letters);
  CubeState cube = LoadCube(grid).cube_state;
  if (std::string error = ScrambleCube(scramble, cube); !error.empty()) return Failure(error);
  MadeNet made;
  made.ok = true;
  made.net = Picture(cube, grid);
  return made;
}

MadeNet NetFromFacelets(std::string_view facelets, std::string_view face_letters) {
  if (std::string error = CheckFaceLetters(face_letters); !error.empty()) return Failure(error);
  if (std::string error = CheckFacelets(facelets); !error.empty()) return Failure(error);
  return Drawn(FaceletGrid(facelets, face_letters));
}

MadeNet NetFromText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.size() < kNetRows) {
    return Failure(text::Fill(text::kTooFewLines, {std::to_string(lines.size())}));
  }
  for (std::size_t n = kNetRows; n < lines.size(); ++n) {
    if (!AllBlank(lines[n])) {
      return Failure(text::Fill(text::kLineTooMany, {std::to_string(n + 1)}));
    }
  }
  NetGrid grid;
  for (int row = 1; row <= kNetRows; ++row) {
    const std::string_view line = lines[row - 1];
    if (std::string error = CheckLine(line, row); !error.empty()) return Failure(error);
    for (int column = 1; column <= kRowLength; ++column) {
      grid[row - 1][column - 1] = line[column - 1];
    }
  }
  return Drawn(grid);
}

std::string FaceletsFromNet(std::string_view net, std::string_view face_letters) {
  NetGrid grid = ParseNet(net);
  std::string facelets(54, '?');
  for (std::size_t n = 0; n < facelets.size(); ++n) {
    const char c = UpperCase(FaceletCell(grid, n));
    for (std::size_t face = 0; face < face_letters.size() && face < kFaceNames.size(); ++face) {
      if (UpperCase(face_letters[face]) == c) facelets[n] = kFaceNames[face];
    }
  }
  return facelets;
}

}  // namespace qaro
