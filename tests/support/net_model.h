// A test-only model of the cube, kept as the 9 x 12 net that the input file
// draws, with the twelve quarter turns worked out from the geometry of a real
// cube. It is written apart from the program's own cube so that tests can
// replay the program's move list and judge the result independently.
#ifndef QARO_TESTS_SUPPORT_NET_MODEL_H_
#define QARO_TESTS_SUPPORT_NET_MODEL_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qaro::test {

inline constexpr int kNetRows = 9;
inline constexpr int kNetCols = 12;
inline constexpr int kPictureBytes = kNetRows * (kNetCols + 2);

// The six faces in the order of their colour assignment.
enum class Face { kU, kL, kF, kR, kB, kD };
inline constexpr std::array<Face, 6> kFaces = {Face::kU, Face::kL, Face::kF,
                                               Face::kR, Face::kB, Face::kD};
char FaceLetter(Face face);

// One colour character per face, in the order U L F R B D.
using FaceColours = std::array<char, 6>;

// The colour letters of the faces U L F R B D as most tests hold the cube:
// white on top, green in front.
inline constexpr FaceColours kStandardColours = {'A', 'P', 'V', 'R', 'B', 'G'};

// The net as the file draws it; rows and columns count from 1.
struct Net {
  std::array<char, kNetRows * kNetCols> cells{};

  char& At(int row, int col) { return cells[(row - 1) * kNetCols + col - 1]; }
  char At(int row, int col) const {
    return cells[(row - 1) * kNetCols + col - 1];
  }
  bool operator==(const Net&) const = default;
};

// A cell of the net, 1-based.
struct Cell {
  int row;
  int col;
  bool operator==(const Cell&) const = default;
};

bool IsFaceCell(int row, int col);
Cell CentreCell(Face face);

// The solved cube for the given colours; every frame cell holds frame.
Net SolvedNet(const FaceColours& colours, char frame = '.');
// Each face shows one colour.
bool IsSolved(const Net& net);
// Copies the 54 frame cells of source into target.
void CopyFrame(const Net& source, Net& target);
bool SameFrame(const Net& a, const Net& b);

// The face cell that shows the sticker of position (letters of L/R, D/U,
// F/B, e.g. "LUB", "UF", "F") pointing to facet; none if the position has no
// such sticker or the name is malformed.
std::optional<Cell> StickerCell(std::string_view position, Face facet);
// The faces that the stickers of position face, in the order of its name
// ("LUB" gives L, U, B).
std::vector<Face> PositionFaces(std::string_view position);

struct Move {
  Face face;
  bool inverse;  // counter-clockwise, seen from outside the face
  bool operator==(const Move&) const = default;
};
using Moves = std::vector<Move>;

Move Inverse(Move move);
void ApplyMove(Net& net, Move move);
void ApplyMoves(Net& net, const Moves& moves);

// Standard notation with blanks between turns, e.g. "R U R' U'"; a trailing 2
// stands for two quarter turns. Meant for literals in tests.
Moves Notation(std::string_view text);

// Any move of standard notation: the layers it turns about the axis through
// face, by depth (index 0 the layer opposite face, 1 the middle, 2 face's own
// layer), and its quarter turns, clockwise as seen from outside face.
struct LayerMove {
  Face face;
  std::array<bool, 3> layers;
  int quarters;
};
using LayerMoves = std::vector<LayerMove>;

void ApplyLayerMove(Net& net, LayerMove move);
void ApplyLayerMoves(Net& net, const LayerMoves& moves);

// Standard notation in full, with blanks between moves: face turns (R),
// wide turns (Rw, r), slices (M as L, E as D, S as F), whole-cube moves (x as
// R, y as U, z as F), each with nothing, ', 2 or 2'. None when malformed.
std::optional<LayerMoves> ParseStandard(std::string_view text);

// The move log form: "F " for F, "F_ " for F'. None when malformed.
std::optional<Moves> ParseLogMoves(std::string_view text);
std::string LogText(const Moves& moves);
// The applet form: "F1" for F, "F3" for F'. None when malformed.
std::optional<Moves> ParsePageMoves(std::string_view text);
std::string PageText(const Moves& moves);

// Nine lines of twelve characters, each with CR LF.
std::string ToFileBytes(const Net& net);
// Exactly the bytes that ToFileBytes writes; none for anything else.
std::optional<Net> FromFileBytes(std::string_view bytes);

// The net as readable lines with \xNN for unprintable bytes, for messages.
std::string Describe(const Net& net);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_NET_MODEL_H_
