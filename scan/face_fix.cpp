#include "scan/face_fix.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "net/net_parser.h"
#include "scan/scan_order.h"
#include "solver/foresight.h"
#include "solver/net_check.h"

namespace qaro::scan {

namespace {

bool Solved(const RunOutcome& outcome) { return outcome.end == RunOutcome::End::kSolved; }

// Every piece is one a cube has; asked only of nets whose six centres
// differ, as turning a face's stickers leaves them.
bool EveryPieceExists(std::string_view net) {
  NetCheck check = CheckNet(ParseNet(net), true);
  return check.others == 0 && check.pieces.empty();
}

// The net as the program reads it, written again as nine CR LF lines.
std::string Normalised(std::string_view net) {
  NetGrid grid = ParseNet(net);
  std::string text;
  for (const auto& row : grid) text.append(row.data(), row.size()).append("\r\n");
  return text;
}

}  // namespace

std::string TurnFaceStickers(std::string_view net, char face, int quarters) {
  std::string text = Normalised(net);
  const char* found = face != 0 ? std::strchr(kScanFaces, face) : nullptr;
  if (found == nullptr) return text;
  const int f = static_cast<int>(found - kScanFaces);
  auto at = [&](int i) -> char& {
    NetCell cell = ScanCells()[9 * f + i];
    return text[(cell.row - 1) * 14 + cell.column - 1];
  };
  for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
    std::array<char, 9> before;
    for (int i = 0; i < 9; ++i) before[i] = at(i);
    // Turned clockwise, the left column becomes the top row.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) at(r * 3 + c) = before[(2 - c) * 3 + r];
  }
  return text;
}

namespace {

constexpr char kFixFaces[] = {'U', 'L', 'F', 'R', 'B', 'D'};

// The net cell of the centre of face (U L F R B D).
NetCell CentreCell(char face) {
  const int f = static_cast<int>(std::strchr(kScanFaces, face) - kScanFaces);
  return ScanCells()[CentreIndex(f)];
}

std::string SwapCentres(std::string net, char a, char b) {
  NetCell x = CentreCell(a), y = CentreCell(b);
  std::swap(net[(x.row - 1) * 14 + x.column - 1], net[(y.row - 1) * 14 + y.column - 1]);
  return net;
}

// The net with the pictures of faces a and b exchanged, sticker for
// sticker in the order each picture is read.
std::string ExchangeFaces(std::string net, char a, char b) {
  const int fa = static_cast<int>(std::strchr(kScanFaces, a) - kScanFaces);
  const int fb = static_cast<int>(std::strchr(kScanFaces, b) - kScanFaces);
  for (int i = 0; i < 9; ++i) {
    NetCell x = ScanCells()[9 * fa + i], y = ScanCells()[9 * fb + i];
    std::swap(net[(x.row - 1) * 14 + x.column - 1], net[(y.row - 1) * 14 + y.column - 1]);
  }
  return net;
}

// The cells whose letters differ between two nets of nine CR LF lines.
std::vector<NetCell> ChangedCells(const std::string& before, const std::string& after) {
  std::vector<NetCell> cells;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i]) cells.push_back({static_cast<int>(i / 14) + 1, static_cast<int>(i % 14) + 1});
  return cells;
}

}  // namespace

FaceFix FixFace(std::string_view net, std::span<const NetCell> doubtful) {
  RunOutcome as_scanned = MemoryRun(net).outcome;
  if (Solved(as_scanned) || as_scanned.stop == Stop::kSameCentres) return {};
  const std::string text = Normalised(net);
  std::vector<FaceFix> candidates;
  std::vector<FaceTurn> turns;
  for (char face : kFixFaces)
    for (int quarters = 1; quarters <= 3; ++quarters) turns.push_back({face, quarters});
  auto turned = [](std::string n, const std::vector<FaceTurn>& by) {
    for (const FaceTurn& t : by) n = TurnFaceStickers(n, t.face, t.quarters);
    return n;
  };
  for (const FaceTurn& t : turns) candidates.push_back({{t}, "", turned(text, {t}), {}, ""});
  std::vector<std::string> swaps;
  auto in_doubt = [&](char face) {
    return std::find(doubtful.begin(), doubtful.end(), CentreCell(face)) != doubtful.end();
  };
  // Both centres in doubt first, then one of them.
  for (int doubts = 2; doubts >= 1; --doubts)
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b)
        if (in_doubt(kFixFaces[a]) + in_doubt(kFixFaces[b]) == doubts)
          swaps.push_back({kFixFaces[a], kFixFaces[b]});
  for (const std::string& s : swaps) candidates.push_back({{}, s, SwapCentres(text, s[0], s[1]), {}, ""});
  for (std::size_t i = 0; i < turns.size(); ++i)
    for (std::size_t j = i + 1; j < turns.size(); ++j)
      if (turns[i].face != turns[j].face)
        candidates.push_back({{turns[i], turns[j]}, "", turned(text, {turns[i], turns[j]}), {}, ""});
  for (const std::string& s : swaps)
    for (const FaceTurn& t : turns) candidates.push_back({{t}, s, turned(SwapCentres(text, s[0], s[1]), {t}), {}, ""});

  const FaceFix* exists_only = nullptr;
  // A face shown in another's turn is held however the person held it.
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b)
      for (int qa = 0; qa < 4; ++qa)
        for (int qb = 0; qb < 4; ++qb) {
          std::vector<FaceTurn> by;
          if (qa != 0) by.push_back({kFixFaces[a], qa});
          if (qb != 0) by.push_back({kFixFaces[b], qb});
          std::string faces{kFixFaces[a], kFixFaces[b]};
          candidates.push_back({by, "", turned(ExchangeFaces(text, faces[0], faces[1]), by), {}, faces});
        }

  for (const FaceFix& candidate : candidates) {
    if (!EveryPieceExists(candidate.net)) continue;
    if (Solved(MemoryRun(candidate.net).outcome)) {
      exists_only = &candidate;
      break;
    }
    if (exists_only == nullptr) exists_only = &candidate;
  }
  if (exists_only == nullptr) return {};
  FaceFix fix = *exists_only;
  fix.cells = ChangedCells(text, fix.net);
  return fix;
}

}  // namespace qaro::scan
