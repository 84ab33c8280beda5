#include "page_answers/turn_answers.h"

#include "net/net.h"
#include "net/net_maker.h"
#include "solver/net_check.h"

namespace qaro {

namespace {

// The net is loaded three times with each face cell painted in the digits
// of its layout index in base six, one digit per load, in the six coded
// colours: the codes of a pos value then spell which cell each sticker is.
std::array<LayoutCell, 54> FindAppletStickers() {
  const std::vector<LayoutCell> layout = NetLayout();
  std::array<int, 54> cell_of{};
  int weight = 1;
  for (int digit = 0; digit < 3; ++digit, weight *= 6) {
    NetGrid grid{};
    for (auto& row : grid) row.fill(kFrameCell);
    for (std::size_t k = 0; k < layout.size(); ++k) {
      grid[layout[k].row - 1][layout[k].column - 1] = kPaletteLetters[(k / weight) % 6];
    }
    const AppletCodes codes = LoadCube(grid).applet_codes;
    for (int n = 0; n < 54; ++n) cell_of[n] += (codes[n] - 'a') * weight;
  }
  std::array<LayoutCell, 54> stickers{};
  for (int n = 0; n < 54; ++n) stickers[n] = layout[cell_of[n]];
  return stickers;
}

char& FacetAt(CubeState& cube, const LayoutCell& s) {
  Cubie& cubie = cube.at(s.x, s.y, s.z);
  return s.axis == 0 ? cubie.x : s.axis == 1 ? cubie.y : cubie.z;
}

int Centred(int coordinate) { return coordinate - 2; }

TurnMotion FindMotion(Turn turn) {
  const TurnRow& row = RowOf(turn);
  TurnMotion motion{};
  const int centre[] = {row.centre.x, row.centre.y, row.centre.z};
  for (int a = 0; a < 3; ++a) {
    if (centre[a] != 2) motion.axis = a, motion.layer = centre[a];
  }
  // The first corner of the cycle moves to the second: the sign of their
  // cross product along the axis is the sense of the turn.
  const Position p = row.corners[0], q = row.corners[1];
  const int a[] = {Centred(p.x), Centred(p.y), Centred(p.z)};
  const int b[] = {Centred(q.x), Centred(q.y), Centred(q.z)};
  const int i = (motion.axis + 1) % 3, j = (motion.axis + 2) % 3;
  motion.sense = a[i] * b[j] - a[j] * b[i] > 0 ? 1 : -1;

  const auto& stickers = AppletStickers();
  CubeState cube;
  for (int n = 0; n < 54; ++n) FacetAt(cube, stickers[n]) = static_cast<char>(n + 1);
  TurnCube(cube, turn);
  for (int m = 0; m < 54; ++m) motion.to[FacetAt(cube, stickers[m]) - 1] = m;
  return motion;
}

std::array<TurnMotion, kTurnCount> FindMotions() {
  std::array<TurnMotion, kTurnCount> motions{};
  for (const TurnRow& row : kTurnTable) motions[static_cast<std::size_t>(row.turn)] = FindMotion(row.turn);
  return motions;
}

}  // namespace

const std::array<LayoutCell, 54>& AppletStickers() {
  static const std::array<LayoutCell, 54> stickers = FindAppletStickers();
  return stickers;
}

const TurnMotion& MotionOf(Turn turn) {
  static const std::array<TurnMotion, kTurnCount> motions = FindMotions();
  return motions[static_cast<std::size_t>(turn)];
}

std::optional<Turn> AppletTurnNamed(std::string_view token) {
  for (const TurnRow& row : kTurnTable) {
    if (row.applet_token == token) return row.turn;
  }
  return std::nullopt;
}

std::optional<std::string> CodesAfter(std::string_view codes, std::string_view moves) {
  if (codes.size() != 54 || moves.size() % 2 != 0) return std::nullopt;
  std::string now(codes);
  std::string next(54, ' ');
  for (std::size_t at = 0; at < moves.size(); at += 2) {
    const std::optional<Turn> turn = AppletTurnNamed(moves.substr(at, 2));
    if (!turn) return std::nullopt;
    const TurnMotion& motion = MotionOf(*turn);
    for (int n = 0; n < 54; ++n) next[motion.to[n]] = now[n];
    now.swap(next);
  }
  return now;
}

}  // namespace qaro
