#include "tests/support/random_cube.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qaro::test {
namespace {

// A slot by its position name and its stickers' faces, the reference sticker
// first, in the order of CornerSlot and EdgeSlot. Corner stickers run clockwise round the corner seen from outside,
// so that any turn carries one slot's order onto another's by a rotation.
template <int kStickers>
struct SlotLayout {
  std::string_view position;
  std::array<Face, kStickers> faces;
};

using F = Face;
constexpr std::array<SlotLayout<3>, 8> kCornerSlots = {{
    {"URF", {F::kU, F::kR, F::kF}}, {"UFL", {F::kU, F::kF, F::kL}},
    {"ULB", {F::kU, F::kL, F::kB}}, {"UBR", {F::kU, F::kB, F::kR}},
    {"DFR", {F::kD, F::kF, F::kR}}, {"DLF", {F::kD, F::kL, F::kF}},
    {"DBL", {F::kD, F::kB, F::kL}}, {"DRB", {F::kD, F::kR, F::kB}},
}};

constexpr std::array<SlotLayout<2>, 12> kEdgeSlots = {{
    {"UR", {F::kU, F::kR}}, {"UF", {F::kU, F::kF}}, {"UL", {F::kU, F::kL}},
    {"UB", {F::kU, F::kB}}, {"DR", {F::kD, F::kR}}, {"DF", {F::kD, F::kF}},
    {"DL", {F::kD, F::kL}}, {"DB", {F::kD, F::kB}}, {"FR", {F::kF, F::kR}},
    {"FL", {F::kF, F::kL}}, {"BL", {F::kB, F::kL}}, {"BR", {F::kB, F::kR}},
}};

template <int kStickers>
Cell SlotCell(const SlotLayout<kStickers>& slot, int sticker) {
  std::optional<Cell> cell = StickerCell(slot.position, slot.faces[sticker]);
  if (!cell) throw std::logic_error("slot without sticker");
  return *cell;
}

// Writes the pieces of one kind onto the net.
template <int kStickers, std::size_t kSlots>
void RenderPieces(const std::array<SlotLayout<kStickers>, kSlots>& slots,
                  const std::array<int, kSlots>& piece,
                  const std::array<int, kSlots>& turn,
                  const FaceColours& colours, Net& net) {
  for (std::size_t i = 0; i < kSlots; ++i) {
    for (int k = 0; k < kStickers; ++k) {
      Cell cell = SlotCell(slots[i], (k + turn[i]) % kStickers);
      Face face = slots[piece[i]].faces[k];
      net.At(cell.row, cell.col) = colours[static_cast<int>(face)];
    }
  }
}

// Reads the pieces of one kind; false if one is missing, doubled or mirrored.
template <int kStickers, std::size_t kSlots>
bool ReadPieces(const std::array<SlotLayout<kStickers>, kSlots>& slots,
                const Net& net, const FaceColours& colours,
                std::array<int, kSlots>& piece, std::array<int, kSlots>& turn) {
  std::array<bool, kSlots> seen{};
  for (std::size_t i = 0; i < kSlots; ++i) {
    std::array<char, kStickers> shown{};
    for (int k = 0; k < kStickers; ++k) {
      Cell cell = SlotCell(slots[i], k);
      shown[k] = net.At(cell.row, cell.col);
    }
    bool found = false;
    for (std::size_t p = 0; p < kSlots && !found; ++p) {
      for (int t = 0; t < kStickers && !found; ++t) {
        bool match = true;
        for (int k = 0; k < kStickers; ++k) {
          match = match && shown[(k + t) % kStickers] ==
                               colours[static_cast<int>(slots[p].faces[k])];
        }
        if (match && !seen[p]) {
          seen[p] = found = true;
          piece[i] = static_cast<int>(p);
          turn[i] = t;
        }
      }
    }
    if (!found) return false;
  }
  return true;
}

template <std::size_t kSlots>
bool IsOdd(const std::array<int, kSlots>& permutation) {
  int inversions = 0;
  for (std::size_t i = 0; i < kSlots; ++i) {
    for (std::size_t j = i + 1; j < kSlots; ++j) {
      inversions += permutation[i] > permutation[j];
    }
  }
  return inversions % 2 == 1;
}

// Two different indices below count.
std::pair<int, int> TwoPlaces(Choices& choices, int count) {
  int a = choices.Below(count);
  return {a, (a + 1 + choices.Below(count - 1)) % count};
}

// Choice 0 leaves every item where it is.
template <std::size_t kSize>
void Shuffle(std::array<int, kSize>& items, Choices& choices) {
  for (std::size_t i = kSize - 1; i > 0; --i) {
    std::swap(items[i], items[i - static_cast<std::size_t>(choices.Below(static_cast<int>(i) + 1))]);
  }
}

}  // namespace

int Random::Below(int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

std::uint8_t ByteChoices::NextByte() {
  if (rest_.empty()) return 0;
  auto byte = static_cast<std::uint8_t>(rest_[0]);
  rest_.remove_prefix(1);
  return byte;
}

int ByteChoices::Below(int bound) { return NextByte() % bound; }

CubieState SolvedCubies() {
  CubieState state{};
  std::iota(state.corner_piece.begin(), state.corner_piece.end(), 0);
  std::iota(state.edge_piece.begin(), state.edge_piece.end(), 0);
  return state;
}

CubieState Multiply(const CubieState& first, const CubieState& then) {
  CubieState result{};
  for (int i = 0; i < 8; ++i) {
    int from = then.corner_piece[i];
    result.corner_piece[i] = first.corner_piece[from];
    result.corner_twist[i] = (first.corner_twist[from] + then.corner_twist[i]) % 3;
  }
  for (int i = 0; i < 12; ++i) {
    int from = then.edge_piece[i];
    result.edge_piece[i] = first.edge_piece[from];
    result.edge_flip[i] = (first.edge_flip[from] + then.edge_flip[i]) % 2;
  }
  return result;
}

CubieState MoveCubies(Move move) {
  constexpr FaceColours kLetters = {'U', 'L', 'F', 'R', 'B', 'D'};
  Net net = SolvedNet(kLetters);
  ApplyMove(net, move);
  std::optional<CubieState> state = ReadCubies(net);
  if (!state) throw std::logic_error("a turn gave a net without pieces");
  return *state;
}

Net RenderCubies(const CubieState& state, const FaceColours& colours,
                 const Net& frame) {
  Net net = frame;
  for (Face face : kFaces) {
    Cell centre = CentreCell(face);
    net.At(centre.row, centre.col) = colours[static_cast<int>(face)];
  }
  RenderPieces(kCornerSlots, state.corner_piece, state.corner_twist, colours, net);
  RenderPieces(kEdgeSlots, state.edge_piece, state.edge_flip, colours, net);
  return net;
}

std::optional<CubieState> ReadCubies(const Net& net) {
  FaceColours colours{};
  for (Face face : kFaces) {
    Cell centre = CentreCell(face);
    colours[static_cast<int>(face)] = net.At(centre.row, centre.col);
  }
  FaceColours sorted = colours;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    return std::nullopt;
  }
  CubieState state{};
  if (!ReadPieces(kCornerSlots, net, colours, state.corner_piece, state.corner_twist) ||
      !ReadPieces(kEdgeSlots, net, colours, state.edge_piece, state.edge_flip)) {
    return std::nullopt;
  }
  return state;
}

int TwistSum(const CubieState& state) {
  return std::accumulate(state.corner_twist.begin(), state.corner_twist.end(), 0) % 3;
}

int FlipSum(const CubieState& state) {
  return std::accumulate(state.edge_flip.begin(), state.edge_flip.end(), 0) % 2;
}

bool SameParity(const CubieState& state) {
  return IsOdd(state.corner_piece) == IsOdd(state.edge_piece);
}

bool IsReachable(const CubieState& state) {
  return TwistSum(state) == 0 && FlipSum(state) == 0 && SameParity(state);
}

FaceColours RandomColours(Choices& choices) {
  FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  for (std::size_t i = 0; i + 1 < colours.size(); ++i) {
    std::swap(colours[i], colours[i + static_cast<std::size_t>(
                                          choices.Below(static_cast<int>(colours.size() - i)))]);
  }
  // Half of the cubes in upper case, a quarter with some faces in lower
  // case, a quarter all in lower case.
  int mode = choices.Below(4);
  for (char& colour : colours) {
    bool lower = mode == 3 || (mode == 2 && choices.Below(2) == 1);
    if (lower) colour = static_cast<char>(colour - 'A' + 'a');
  }
  return colours;
}

Net RandomFrame(Choices& choices) {
  Net net;
  int mode = choices.Below(4);
  for (char& cell : net.cells) {
    switch (mode) {
      case 0: cell = '.'; break;
      case 1: cell = ' '; break;
      case 2: cell = static_cast<char>(0x21 + choices.Below(0x7f - 0x21)); break;
      default: cell = static_cast<char>(choices.Below(256)); break;
    }
  }
  return net;
}

Moves RandomMoves(Choices& choices, int count) {
  Moves moves;
  for (int i = 0; i < count; ++i) {
    moves.push_back({kFaces[choices.Below(6)], choices.Below(2) == 1});
  }
  return moves;
}

CubieState RandomCubies(Choices& choices) {
  CubieState state = SolvedCubies();
  Shuffle(state.corner_piece, choices);
  Shuffle(state.edge_piece, choices);
  // Exchanging two fixed edges maps the odd pairs one to one onto the even
  // ones, so every state of equal parity stays equally likely.
  if (!SameParity(state)) std::swap(state.edge_piece[0], state.edge_piece[1]);
  for (int i = 0; i < 7; ++i) state.corner_twist[i] = choices.Below(3);
  state.corner_twist[7] = (3 - TwistSum(state)) % 3;
  for (int i = 0; i < 11; ++i) state.edge_flip[i] = choices.Below(2);
  state.edge_flip[11] = FlipSum(state);
  return state;
}

CubieState WithDefect(const CubieState& state, Defect defect, Choices& choices) {
  CubieState result = state;
  switch (defect) {
    case Defect::kTwistedCorner: {
      int slot = choices.Below(8);
      result.corner_twist[slot] = (result.corner_twist[slot] + 1 + choices.Below(2)) % 3;
      break;
    }
    case Defect::kFlippedEdge:
      result.edge_flip[choices.Below(12)] ^= 1;
      break;
    case Defect::kSwappedEdges: {
      auto [a, b] = TwoPlaces(choices, 12);
      std::swap(result.edge_piece[a], result.edge_piece[b]);
      break;
    }
    case Defect::kSwappedCorners: {
      auto [a, b] = TwoPlaces(choices, 8);
      std::swap(result.corner_piece[a], result.corner_piece[b]);
      break;
    }
  }
  return result;
}

Net WithLookAlikeSticker(const Net& net, Choices& choices) {
  std::vector<Cell> stickers;
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) {
      bool centre = false;
      for (Face face : kFaces) centre = centre || CentreCell(face) == Cell{row, col};
      if (IsFaceCell(row, col) && !centre) stickers.push_back({row, col});
    }
  }
  Net result = net;
  const int pick = choices.Below(static_cast<int>(stickers.size()));
  const Cell cell = stickers[static_cast<std::size_t>(pick)];
  char& sticker = result.At(cell.row, cell.col);
  sticker = static_cast<char>(static_cast<unsigned char>(sticker) ^ ((1 + choices.Below(3)) << 6));
  return result;
}

}  // namespace qaro::test
