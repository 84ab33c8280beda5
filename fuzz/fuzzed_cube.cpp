#include "fuzz/fuzzed_cube.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"

namespace qaro::fuzz {

namespace {

using test::Cell;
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

// The input bytes one at a time; 0 once they are used up.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}
  std::uint8_t Next() {
    if (rest_.empty()) return 0;
    auto byte = static_cast<std::uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return byte;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

struct Defects {
  std::uint8_t bits;
  std::uint8_t place[4];
};

// Byte 0 leaves a piece where it is.
template <std::size_t kSize>
void Shuffle(std::array<int, kSize>& pieces, ByteReader& reader) {
  for (std::size_t i = kSize - 1; i > 0; --i) {
    std::swap(pieces[i], pieces[i - reader.Next() % (i + 1)]);
  }
}

// Any arrangement that turns can reach: the last twist and the last flip
// complete their sums, an odd edge arrangement is evened out by one exchange.
CubieState ReachableState(ByteReader& reader) {
  CubieState state = test::SolvedCubies();
  Shuffle(state.corner_piece, reader);
  for (int i = 0; i < 7; ++i) state.corner_twist[i] = reader.Next() % 3;
  state.corner_twist[7] = (3 - test::TwistSum(state)) % 3;
  Shuffle(state.edge_piece, reader);
  if (!test::SameParity(state)) std::swap(state.edge_piece[0], state.edge_piece[1]);
  for (int i = 0; i < 11; ++i) state.edge_flip[i] = reader.Next() % 2;
  state.edge_flip[11] = test::FlipSum(state);
  return state;
}

// A place other than first, among count.
int OtherPlace(int first, std::uint8_t byte, int count) {
  return (first + 1 + byte / count % (count - 1)) % count;
}

void AddPieceDefects(const Defects& d, CubieState& state) {
  if (d.bits & kTwistCorner) {
    int corner = d.place[0] % 8;
    state.corner_twist[corner] = (state.corner_twist[corner] + 1 + d.place[0] / 8 % 2) % 3;
  }
  if (d.bits & kExchangeEdges) {
    int a = d.place[1] % 12;
    std::swap(state.edge_piece[a], state.edge_piece[OtherPlace(a, d.place[1], 12)]);
  }
  if (d.bits & kFlipEdge) state.edge_flip[d.place[2] % 12] ^= 1;
  if (d.bits & kExchangeCorners) {
    int a = d.place[3] % 8;
    std::swap(state.corner_piece[a], state.corner_piece[OtherPlace(a, d.place[3], 8)]);
  }
}

FaceColours Colours(ByteReader& reader) {
  FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  int index = (reader.Next() * 256 + reader.Next()) % 720;
  for (int i = 0; i < 6; ++i) {
    std::swap(colours[i], colours[i + index % (6 - i)]);
    index /= 6 - i;
  }
  std::uint8_t mode = reader.Next();
  for (int face = 0; face < 6; ++face) {
    bool lower = mode % 4 == 1 || (mode % 4 == 2 && (mode >> (2 + face)) % 2 == 1);
    if (lower) colours[face] = static_cast<char>(colours[face] - 'A' + 'a');
  }
  return colours;
}

Net Frame(ByteReader& reader) {
  Net frame;
  std::uint8_t mode = reader.Next();
  char fill = mode % 4 == 0 ? '.' : mode % 4 == 1 ? ' ' : static_cast<char>(reader.Next());
  for (int row = 1; row <= test::kNetRows; ++row)
    for (int col = 1; col <= test::kNetCols; ++col)
      if (!test::IsFaceCell(row, col))
        frame.At(row, col) = mode % 4 == 3 ? static_cast<char>(reader.Next()) : fill;
  return frame;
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
std::string FileOf(const Net& net, const Defects& d, ByteReader& reader) {
  std::string file;
  for (int row = 1; row <= test::kNetRows; ++row) {
    if (row > 1) {
      file += '\r';
      if (!(d.bits & kCarriageReturnOnly) || net.At(row, 1) == '\n') file += '\n';
    }
    for (int col = 1; col <= test::kNetCols; ++col) file += net.At(row, col);
    if (d.bits & kLineTails) {
      char tail = static_cast<char>(reader.Next());
      if (tail != '\r' && tail != 26) file += tail;
    }
  }
  file += "\r\n";
  if (d.bits & kLineTails) file.append(reader.Rest());
  return file;
}

}  // namespace

FuzzedCube DecodeCube(std::string_view bytes) {
  ByteReader reader(bytes);
  Defects defects{reader.Next(), {reader.Next(), reader.Next(), reader.Next(), reader.Next()}};
  FaceColours colours = Colours(reader);
  CubieState state = ReachableState(reader);
  AddPieceDefects(defects, state);
  Net net = test::RenderCubies(state, colours, Frame(reader));
  FuzzedCube cube;
  cube.expected_message = AddStickerDefects(defects, net);
  if (cube.expected_message.empty()) cube.expected_message = LastLayerMessage(state);
  cube.picture = test::ToFileBytes(net);
  cube.file = FileOf(net, defects, reader);
  return cube;
}

}  // namespace qaro::fuzz
