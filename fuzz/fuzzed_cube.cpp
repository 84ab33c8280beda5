#include "fuzz/fuzzed_cube.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"

namespace qaro::fuzz {

namespace {

using test::ByteChoices;
using test::Cell;
using test::Defect;
using test::kCornerTwistMessage;
using test::kEdgeOrientationMessage;
using test::kEdgePositionMessage;
using test::kNotACubeMessage;
using test::kSameColourMessage;
using test::CubieState;
using test::Face;
using test::FaceColours;
using test::Net;

enum DefectBit : std::uint8_t {
  kTwistCorner = 1 << 0,
  kExchangeEdges = 1 << 1,
  kFlipEdge = 1 << 2,
  kExchangeCorners = 1 << 3,
  kMirrorCorner = 1 << 4,
  kRecolourCell = 1 << 5,
  kCarriageReturnOnly = 1 << 6,
  kLineTails = 1 << 7,
};

constexpr std::string_view kCornerNames[] = {"LUF", "RUF", "LDF", "RDF",
                                             "LUB", "RUB", "LDB", "RDB"};

struct Defects {
  std::uint8_t bits;
  std::uint8_t place[3];  // of the sticker defects
};

// Each piece defect that the bits ask for, placed by the next choices.
void AddPieceDefects(const Defects& d, CubieState& state, ByteChoices& choices) {
  const struct {
    DefectBit bit;
    Defect defect;
  } kPieceDefects[] = {
      {kTwistCorner, Defect::kTwistedCorner},
      {kExchangeEdges, Defect::kSwappedEdges},
      {kFlipEdge, Defect::kFlippedEdge},
      {kExchangeCorners, Defect::kSwappedCorners},
  };
  for (const auto& piece : kPieceDefects) {
    if (d.bits & piece.bit) state = test::WithDefect(state, piece.defect, choices);
  }
}

std::vector<Cell> FaceCells() {
  std::vector<Cell> cells;
  for (int row = 1; row <= test::kNetRows; ++row)
    for (int col = 1; col <= test::kNetCols; ++col)
      if (test::IsFaceCell(row, col)) cells.push_back({row, col});
  return cells;
}

bool IsCentre(Cell cell) {
  return std::any_of(test::kFaces.begin(), test::kFaces.end(),
                     [&](Face face) { return test::CentreCell(face) == cell; });
}

Cell StickerOf(std::string_view corner, char face_letter) {
  Face face = static_cast<Face>(std::string_view("ULFRBD").find(face_letter));
  return *test::StickerCell(corner, face);
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Mirrors a corner and recolours a cell as the defects ask; gives the Pas 0
// message that the changed net must meet, or an empty one.
std::string_view AddStickerDefects(const Defects& d, Net& net) {
  std::string_view message;
  if (d.bits & kMirrorCorner) {
    std::string_view corner = kCornerNames[d.place[0] % 8];
    int first = d.place[0] / 16 % 3;
    Cell a = StickerOf(corner, corner[first]);
    Cell b = StickerOf(corner, corner[(first + 1) % 3]);
    std::swap(net.At(a.row, a.col), net.At(b.row, b.col));
    message = kNotACubeMessage;
  }
  if (d.bits & kRecolourCell) {
    static const std::vector<Cell> cells = FaceCells();
    Cell cell = cells[d.place[1] % cells.size()];
    char& colour = net.At(cell.row, cell.col);
    const char recolour = static_cast<char>(d.place[2]);
    if (recolour != colour) {
      // A centre with another letter, or none, makes two faces alike or one
      // colourless; any other change leaves some piece missing.
      bool same_letter = UpperCase(recolour) == UpperCase(colour);
      if (IsCentre(cell) && !same_letter) message = kSameColourMessage;
      if (message.empty()) message = kNotACubeMessage;
      colour = recolour;
    }
  }
  return message;
}

std::string_view LastLayerMessage(const CubieState& state) {
  if (test::TwistSum(state) != 0) return kCornerTwistMessage;
  if (!test::SameParity(state)) return kEdgePositionMessage;
  if (test::FlipSum(state) != 0) return kEdgeOrientationMessage;
  return {};
}

// The net's rows as a file. A CR alone may end a line unless the next line
// starts with LF, which the reading would take as part of the line end.
std::string FileOf(const Net& net, const Defects& d, ByteChoices& reader) {
  std::string file;
  for (int row = 1; row <= test::kNetRows; ++row) {
    if (row > 1) {
      file += '\r';
      if (!(d.bits & kCarriageReturnOnly) || net.At(row, 1) == '\n') file += '\n';
    }
    for (int col = 1; col <= test::kNetCols; ++col) file += net.At(row, col);
    if (d.bits & kLineTails) {
      char tail = static_cast<char>(reader.NextByte());
      if (tail != '\r' && tail != 26) file += tail;
    }
  }
  file += "\r\n";
  if (d.bits & kLineTails) file.append(reader.Rest());
  return file;
}

}  // namespace

FuzzedCube DecodeCube(std::string_view bytes) {
  ByteChoices choices(bytes);
  Defects defects{choices.NextByte(), {choices.NextByte(), choices.NextByte(), choices.NextByte()}};
  FaceColours colours = test::RandomColours(choices);
  CubieState state = test::RandomCubies(choices);
  AddPieceDefects(defects, state, choices);
  Net net = test::RenderCubies(state, colours, test::RandomFrame(choices));
  FuzzedCube cube;
  cube.expected_message = AddStickerDefects(defects, net);
  if (cube.expected_message.empty()) cube.expected_message = LastLayerMessage(state);
  cube.picture = test::ToFileBytes(net);
  cube.file = FileOf(net, defects, choices);
  return cube;
}

}  // namespace qaro::fuzz
