#include "tests/support/net_model.h"

#include <cstdio>
#include <stdexcept>

namespace qaro::test {
namespace {

// Space coordinates with the cube's centre at the origin: X to the right,
// Y up, Z towards the viewer (the front face).
struct Vec {
  int x;
  int y;
  int z;
  bool operator==(const Vec&) const = default;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(int k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
int Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z,
          a.x * b.y - a.y * b.x};
}

// Where each face lies in the net and how it is unfolded: the direction in
// space of moving one column to the right and one row down inside its block.
// Every block shows its face from outside, as on a real unfolded cube.
struct FaceBlock {
  Face face;
  int first_row;
  int first_col;
  Vec normal;
  Vec right;
  Vec down;
};

constexpr std::array<FaceBlock, 6> kBlocks = {{
    {Face::kU, 1, 4, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     // back row on top
    {Face::kL, 4, 1, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // column 3 at front
    {Face::kF, 4, 4, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {Face::kR, 4, 7, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},   // column 7 at front
    {Face::kB, 4, 10, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}, // column 10 at R
    {Face::kD, 7, 4, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},   // front row on top
}};

constexpr char kFaceLetters[] = "ULFRBD";

// One sticker: the cubie it sits on, the way it points, and its cell.
struct Sticker {
  Vec position;
  Vec normal;
  Cell cell;
};

using StickerList = std::array<Sticker, 54>;

StickerList BuildStickers() {
  StickerList stickers{};
  int n = 0;
  for (const FaceBlock& block : kBlocks) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        Vec position = block.normal + (j - 1) * block.right + (i - 1) * block.down;
        stickers[n++] = {position, block.normal,
                         {block.first_row + i, block.first_col + j}};
      }
    }
  }
  return stickers;
}

const StickerList& Stickers() {
  static const StickerList stickers = BuildStickers();
  return stickers;
}

std::optional<int> FindSticker(Vec position, Vec normal) {
  const StickerList& stickers = Stickers();
  for (int i = 0; i < 54; ++i) {
    if (stickers[i].position == position && stickers[i].normal == normal) {
      return i;
    }
  }
  return std::nullopt;
}

// A quarter turn clockwise as seen from the tip of axis: a rotation by -90
// degrees about it, v -> axis (axis . v) - axis x v.
Vec TurnClockwise(Vec axis, Vec v) {
  return Dot(axis, v) * axis + -1 * Cross(axis, v);
}

// For each clockwise face turn, the sticker whose colour lands on each
// sticker: after the turn, sticker d shows what sticker source[d] showed.
using TurnTable = std::array<std::array<int, 54>, 6>;

TurnTable BuildTurnTable() {
  TurnTable table{};
  const StickerList& stickers = Stickers();
  for (int f = 0; f < 6; ++f) {
    Vec axis = kBlocks[f].normal;
    for (int s = 0; s < 54; ++s) table[f][s] = s;
    for (int s = 0; s < 54; ++s) {
      if (Dot(stickers[s].position, axis) != 1) continue;
      std::optional<int> d = FindSticker(TurnClockwise(axis, stickers[s].position),
                                         TurnClockwise(axis, stickers[s].normal));
      if (!d) throw std::logic_error("turn leaves the cube");
      table[f][*d] = s;
    }
  }
  return table;
}

// A move as the cells it changes, worked out once from the clockwise turn
// (three times over for the inverse): after the move, cell to[i] of the net
// shows what cell from[i] showed. The property tests replay every run's
// moves, so a move touches only the twenty cells it changes.
struct CellMove {
  int count = 0;
  std::array<int, 20> to{};
  std::array<int, 20> from{};
};

using MoveTable = std::array<CellMove, 12>;

int MoveIndex(Move move) { return static_cast<int>(move.face) * 2 + (move.inverse ? 1 : 0); }

MoveTable BuildMoveTable() {
  const TurnTable turns = BuildTurnTable();
  const StickerList& stickers = Stickers();
  auto cell_index = [&](int s) {
    return (stickers[s].cell.row - 1) * kNetCols + stickers[s].cell.col - 1;
  };
  MoveTable table{};
  for (Face face : kFaces) {
    for (bool inverse : {false, true}) {
      // After k turns sticker d shows what sticker source[d] showed.
      std::array<int, 54> source{};
      for (int s = 0; s < 54; ++s) source[s] = s;
      for (int times = inverse ? 3 : 1; times > 0; --times) {
        std::array<int, 54> next{};
        for (int d = 0; d < 54; ++d) next[d] = source[turns[static_cast<int>(face)][d]];
        source = next;
      }
      CellMove& cells = table[MoveIndex({face, inverse})];
      for (int d = 0; d < 54; ++d) {
        if (source[d] == d) continue;
        if (cells.count == 20) throw std::logic_error("a turn moves more than twenty stickers");
        cells.to[cells.count] = cell_index(d);
        cells.from[cells.count] = cell_index(source[d]);
        ++cells.count;
      }
    }
  }
  return table;
}

const MoveTable& CellMoves() {
  static const MoveTable table = BuildMoveTable();
  return table;
}

// Turns the stickers of the chosen layers of axis once, clockwise as seen
// from the axis' tip: the layers' cubies lie at depth axis . position.
void TurnLayersOnce(Net& net, Vec axis, const std::array<bool, 3>& layers) {
  const StickerList& stickers = Stickers();
  std::array<char, 54> old{};
  for (int s = 0; s < 54; ++s) old[s] = net.At(stickers[s].cell.row, stickers[s].cell.col);
  for (int s = 0; s < 54; ++s) {
    if (!layers[Dot(stickers[s].position, axis) + 1]) continue;
    std::optional<int> d = FindSticker(TurnClockwise(axis, stickers[s].position),
                                       TurnClockwise(axis, stickers[s].normal));
    if (!d) throw std::logic_error("turn leaves the cube");
    const Cell& to = stickers[*d].cell;
    net.At(to.row, to.col) = old[s];
  }
}

std::optional<Face> FaceOfLetter(char letter) {
  for (int f = 0; f < 6; ++f) {
    if (kFaceLetters[f] == letter) return static_cast<Face>(f);
  }
  return std::nullopt;
}

const FaceBlock& BlockOf(Face face) { return kBlocks[static_cast<int>(face)]; }

// Parses tokens of a fixed shape: the face letter, then one of two suffixes.
std::optional<Moves> ParseTokens(std::string_view text, std::string_view turn,
                                 std::string_view inverse_turn) {
  Moves moves;
  std::size_t at = 0;
  while (at < text.size()) {
    std::optional<Face> face = FaceOfLetter(text[at]);
    if (!face) return std::nullopt;
    std::string_view rest = text.substr(at + 1);
    if (rest.starts_with(inverse_turn)) {
      moves.push_back({*face, true});
      at += 1 + inverse_turn.size();
    } else if (rest.starts_with(turn)) {
      moves.push_back({*face, false});
      at += 1 + turn.size();
    } else {
      return std::nullopt;
    }
  }
  return moves;
}

std::string WriteTokens(const Moves& moves, std::string_view turn,
                        std::string_view inverse_turn) {
  std::string text;
  for (Move move : moves) {
    text += FaceLetter(move.face);
    text += move.inverse ? inverse_turn : turn;
  }
  return text;
}

}  // namespace

char FaceLetter(Face face) { return kFaceLetters[static_cast<int>(face)]; }

bool IsFaceCell(int row, int col) {
  for (const FaceBlock& block : kBlocks) {
    if (row >= block.first_row && row < block.first_row + 3 &&
        col >= block.first_col && col < block.first_col + 3) {
      return true;
    }
  }
  return false;
}

Cell CentreCell(Face face) {
  const FaceBlock& block = BlockOf(face);
  return {block.first_row + 1, block.first_col + 1};
}

Net SolvedNet(const FaceColours& colours, char frame) {
  Net net;
  net.cells.fill(frame);
  for (const FaceBlock& block : kBlocks) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        net.At(block.first_row + i, block.first_col + j) =
            colours[static_cast<int>(block.face)];
      }
    }
  }
  return net;
}

bool IsSolved(const Net& net) {
  for (const FaceBlock& block : kBlocks) {
    char centre = net.At(block.first_row + 1, block.first_col + 1);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if (net.At(block.first_row + i, block.first_col + j) != centre) return false;
      }
    }
  }
  return true;
}

void CopyFrame(const Net& source, Net& target) {
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) {
      if (!IsFaceCell(row, col)) target.At(row, col) = source.At(row, col);
    }
  }
}

bool SameFrame(const Net& a, const Net& b) {
  Net framed = b;
  CopyFrame(a, framed);
  return framed == b;
}

std::optional<Cell> StickerCell(std::string_view position, Face facet) {
  static constexpr std::array<std::pair<char, Vec>, 6> kLetterAxes = {{
      {'L', {-1, 0, 0}}, {'R', {1, 0, 0}}, {'D', {0, -1, 0}},
      {'U', {0, 1, 0}},  {'F', {0, 0, 1}}, {'B', {0, 0, -1}},
  }};
  Vec at{0, 0, 0};
  for (char letter : position) {
    bool known = false;
    for (const auto& [name, axis] : kLetterAxes) {
      if (name == letter) {
        at = at + axis;
        known = true;
      }
    }
    if (!known) return std::nullopt;
  }
  std::optional<int> s = FindSticker(at, BlockOf(facet).normal);
  if (!s) return std::nullopt;
  return Stickers()[*s].cell;
}

std::vector<Face> PositionFaces(std::string_view position) {
  std::vector<Face> faces;
  for (char letter : position) {
    for (Face face : kFaces) {
      if (FaceLetter(face) == letter) faces.push_back(face);
    }
  }
  return faces;
}

Move Inverse(Move move) { return {move.face, !move.inverse}; }

void ApplyMove(Net& net, Move move) {
  const CellMove& cells = CellMoves()[MoveIndex(move)];
  std::array<char, 20> old{};
  for (int i = 0; i < cells.count; ++i) old[i] = net.cells[cells.from[i]];
  for (int i = 0; i < cells.count; ++i) net.cells[cells.to[i]] = old[i];
}

void ApplyMoves(Net& net, const Moves& moves) {
  for (Move move : moves) ApplyMove(net, move);
}

Moves Notation(std::string_view text) {
  Moves moves;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    std::optional<Face> face = FaceOfLetter(text[at++]);
    if (!face) throw std::invalid_argument("bad turn in " + std::string(text));
    char suffix = at < text.size() ? text[at] : ' ';
    if (suffix == '\'' || suffix == '2') ++at;
    moves.push_back({*face, suffix == '\''});
    if (suffix == '2') moves.push_back({*face, false});
  }
  return moves;
}

void ApplyLayerMove(Net& net, LayerMove move) {
  for (int quarter = 0; quarter < move.quarters; ++quarter) {
    TurnLayersOnce(net, BlockOf(move.face).normal, move.layers);
  }
}

void ApplyLayerMoves(Net& net, const LayerMoves& moves) {
  for (const LayerMove& move : moves) ApplyLayerMove(net, move);
}

std::optional<LayerMoves> ParseStandard(std::string_view text) {
  constexpr std::array<bool, 3> kOuter = {false, false, true};
  constexpr std::array<bool, 3> kWide = {false, true, true};
  constexpr std::array<bool, 3> kMiddle = {false, true, false};
  constexpr std::array<bool, 3> kAll = {true, true, true};
  struct Name {
    char letter;
    Face face;
    std::array<bool, 3> layers;
  };
  static constexpr Name kNames[] = {
      {'U', Face::kU, kOuter}, {'L', Face::kL, kOuter}, {'F', Face::kF, kOuter},
      {'R', Face::kR, kOuter}, {'B', Face::kB, kOuter}, {'D', Face::kD, kOuter},
      {'u', Face::kU, kWide},  {'l', Face::kL, kWide},  {'f', Face::kF, kWide},
      {'r', Face::kR, kWide},  {'b', Face::kB, kWide},  {'d', Face::kD, kWide},
      {'M', Face::kL, kMiddle}, {'E', Face::kD, kMiddle}, {'S', Face::kF, kMiddle},
      {'x', Face::kR, kAll},   {'y', Face::kU, kAll},   {'z', Face::kF, kAll},
  };
  LayerMoves moves;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const Name* name = nullptr;
    for (const Name& candidate : kNames) {
      if (candidate.letter == text[at]) name = &candidate;
    }
    if (name == nullptr) return std::nullopt;
    LayerMove move{name->face, name->layers, 1};
    ++at;
    if (at < text.size() && text[at] == 'w') {
      if (name->layers != kOuter) return std::nullopt;
      move.layers = kWide;
      ++at;
    }
    if (at < text.size() && text[at] == '2') {
      move.quarters = 2;
      ++at;
      if (at < text.size() && text[at] == '\'') ++at;
    } else if (at < text.size() && text[at] == '\'') {
      move.quarters = 3;
      ++at;
    }
    if (at < text.size() && text[at] != ' ') return std::nullopt;
    moves.push_back(move);
  }
  return moves;
}

std::optional<Moves> ParseLogMoves(std::string_view text) {
  return ParseTokens(text, " ", "_ ");
}

std::string LogText(const Moves& moves) { return WriteTokens(moves, " ", "_ "); }

std::optional<Moves> ParsePageMoves(std::string_view text) {
  return ParseTokens(text, "1", "3");
}

std::string PageText(const Moves& moves) { return WriteTokens(moves, "1", "3"); }

std::string ToFileBytes(const Net& net) {
  std::string bytes;
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) bytes += net.At(row, col);
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<Net> FromFileBytes(std::string_view bytes) {
  if (bytes.size() != static_cast<std::size_t>(kPictureBytes)) return std::nullopt;
  Net net;
  for (int row = 1; row <= kNetRows; ++row) {
    std::string_view line = bytes.substr((row - 1) * (kNetCols + 2), kNetCols + 2);
    if (!line.ends_with("\r\n")) return std::nullopt;
    for (int col = 1; col <= kNetCols; ++col) net.At(row, col) = line[col - 1];
  }
  return net;
}

std::string Describe(const Net& net) {
  std::string text;
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) {
      unsigned char c = static_cast<unsigned char>(net.At(row, col));
      if (c >= 0x20 && c < 0x7f && c != '\\') {
        text += static_cast<char>(c);
      } else {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        text += escaped;
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace qaro::test
