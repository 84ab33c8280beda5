#include "net/net_maker.h"

#include <array>
#include <vector>

#include "io/printable.h"
#include "net/net.h"
#include "net/scramble.h"
#include "net/text_lines.h"
#include "text/fill.h"
#include "text/qaro_net.h"

namespace qaro {

namespace {

constexpr std::string_view kFaceNames = "URFDLB";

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

// The text of grid, drawn the way the report draws the cube.
MadeNet Drawn(NetGrid grid) {
  const CubeData data = LoadCube(grid);
  return Picture(data.cube_state, grid);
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

// A refused check, with its reason.
Made<Passed> Refusal(std::string reason) { return Made<Passed>::Refused(std::move(reason)); }

Made<Passed> CheckFacelets(std::string_view facelets) {
  if (facelets.size() != 54) {
    return Refusal(text::Fill(text::kFaceletCount, {std::to_string(facelets.size())}));
  }
  std::array<int, 6> counts{};
  for (std::size_t n = 0; n < facelets.size(); ++n) {
    const std::size_t face = kFaceNames.find(facelets[n]);
    if (face == std::string_view::npos) {
      return Refusal(text::Fill(text::kUnknownFaceLetter,
                                {Printable(facelets.substr(n, 1)), std::to_string(n + 1)}));
    }
    if (n % 9 == 4 && face != n / 9) {
      return Refusal(text::Fill(text::kWrongCentre, {std::to_string(n + 1),
                                                     kFaceNames.substr(n / 9, 1),
                                                     facelets.substr(n, 1)}));
    }
    ++counts[face];
  }
  for (std::size_t face = 0; face < counts.size(); ++face) {
    if (counts[face] != 9) {
      return Refusal(text::Fill(text::kLetterCount,
                                {kFaceNames.substr(face, 1), std::to_string(counts[face])}));
    }
  }
  return Passed{};
}

// Text saved as UTF-16: its byte order mark, or a NUL beside each of the
// first two characters, as ASCII letters give in UTF-16.
bool IsUtf16(std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.size() >= 4 && ((text[0] == '\0' && text[2] == '\0' && text[1] != '\0') ||
                              (text[1] == '\0' && text[3] == '\0' && text[0] != '\0'));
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

bool IsColourLetter(char c) { return ColourCode(c) != kNoColourCode; }

Made<Passed> CheckLine(std::string_view line, int number) {
  const std::string where = std::to_string(number);
  if (line.size() < kNetColumns) {
    return Refusal(text::Fill(text::kLineTooShort, {where, std::to_string(line.size())}));
  }
  if (!AllBlank(line.substr(kNetColumns))) {
    return Refusal(text::Fill(text::kLineTooLong, {where, std::to_string(line.size())}));
  }
  for (int column = 1; column <= kNetColumns; ++column) {
    const char c = line[column - 1];
    if (IsFaceCell(number, column) && !IsColourLetter(c)) {
      return Refusal(text::Fill(text::kNotAColour, {where, std::to_string(column),
                                                    Printable(line.substr(column - 1, 1))}));
    }
  }
  return Passed{};
}

}  // namespace

Made<Passed> CheckFaceLetters(std::string_view face_letters) {
  if (face_letters.size() != 6) {
    return Refusal(text::Fill(text::kColourCount,
                              {Printable(face_letters), std::to_string(face_letters.size())}));
  }
  for (std::size_t i = 0; i < face_letters.size(); ++i) {
    if (!IsColourLetter(face_letters[i])) {
      return Refusal(text::Fill(text::kUnknownColour,
                                {Printable(face_letters.substr(i, 1)), std::to_string(i + 1)}));
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (UpperCase(face_letters[j]) == UpperCase(face_letters[i])) {
        return Refusal(text::Fill(text::kColourTwice, {face_letters.substr(i, 1),
                                                       std::to_string(j + 1),
                                                       std::to_string(i + 1)}));
      }
    }
  }
  return Passed{};
}

MadeNet NetFromScramble(std::string_view scramble, std::string_view face_letters) {
  if (const Made<Passed> letters = CheckFaceLetters(face_letters); !letters.ok()) {
    return RefusedAs<std::string>(letters);
  }
  std::string solved;
  for (char face : kFaceNames) solved.append(9, face);
  NetGrid grid = FaceletGrid(solved, face_letters);
  CubeState cube = LoadCube(grid).cube_state;
  if (const Made<Passed> scrambled = ScrambleCube(scramble, cube); !scrambled.ok()) {
    return RefusedAs<std::string>(scrambled);
  }
  return Picture(cube, grid);
}

MadeNet NetFromFacelets(std::string_view facelets, std::string_view face_letters) {
  if (const Made<Passed> letters = CheckFaceLetters(face_letters); !letters.ok()) {
    return RefusedAs<std::string>(letters);
  }
  if (const Made<Passed> checked = CheckFacelets(facelets); !checked.ok()) {
    return RefusedAs<std::string>(checked);
  }
  return Drawn(FaceletGrid(facelets, face_letters));
}

MadeNet NetFromText(std::string_view text) {
  if (IsUtf16(text)) return MadeNet::Refused(std::string(text::kUtf16Text));
  std::vector<TextLine> lines = SplitLines(WithoutByteOrderMark(text));
  // A DOS editor ends the file with Ctrl-Z, past the last row's twelve
  // cells or on a line of its own; the reading rule reads neither place.
  for (std::size_t n = lines.size(); n-- > 0;) {
    std::string_view& line = lines[n].text;
    if (line.empty()) continue;
    const bool unread = n >= kNetRows || (n == kNetRows - 1 && line.size() > kNetColumns);
    if (unread && line.back() == kCtrlZ) line.remove_suffix(1);
    break;
  }
  if (lines.size() < kNetRows) {
    return MadeNet::Refused(text::Fill(text::kTooFewLines, {std::to_string(lines.size())}));
  }
  for (std::size_t n = kNetRows; n < lines.size(); ++n) {
    if (!AllBlank(lines[n].text)) {
      return MadeNet::Refused(text::Fill(text::kLineTooMany, {std::to_string(n + 1)}));
    }
  }
  NetGrid grid;
  for (int row = 1; row <= kNetRows; ++row) {
    const std::string_view line = lines[row - 1].text;
    if (const Made<Passed> checked = CheckLine(line, row); !checked.ok()) {
      return RefusedAs<std::string>(checked);
    }
    for (int column = 1; column <= kNetColumns; ++column) {
      grid[row - 1][column - 1] = line[column - 1];
    }
  }
  return Drawn(grid);
}

}  // namespace qaro
