#include "scan/face_fix.h"

#include <array>
#include <cstring>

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

FaceFix FixFace(std::string_view net) {
  RunOutcome as_scanned = MemoryRun(net).outcome;
  if (Solved(as_scanned) || as_scanned.stop == Stop::kSameCentres) return {};
  FaceFix exists_only;
  for (char face : {'U', 'L', 'F', 'R', 'B', 'D'}) {
    for (int quarters = 1; quarters <= 3; ++quarters) {
      std::string turned = TurnFaceStickers(net, face, quarters);
      if (!EveryPieceExists(turned)) continue;
      if (Solved(MemoryRun(turned).outcome)) return {face, quarters, turned};
      if (exists_only.face == 0) exists_only = {face, quarters, turned};
    }
  }
  return exists_only;
}

}  // namespace qaro::scan
