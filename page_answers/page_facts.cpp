#include "page_answers/page_facts.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "cube/cube.h"
#include "cube/turn.h"
#include "net/net.h"
#include "net/net_layout.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "scan/scan_order.h"
#include "solver/net_check.h"
#include "solver/run.h"
#include "text/tutor.h"
#include "page_answers/byte_json.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

// A sticker the person has not painted yet: no colour letter, so the
// program reads it as no colour, and the page can count what is left.
constexpr char kUnpaintedCell = '?';

std::string_view WordOf(char code) {
  for (const text::ColourWord& colour : text::kColourWords) {
    if (colour.code == code) return colour.word;
  }
  return {};
}

void AppendColour(std::string& out, char code) {
  AppendJsonField(out, "code", std::string_view(&code, 1));
  out.append(",\"word\":");
  AppendJsonText(out, WordOf(code));
}

void AppendPalette(std::string& out) {
  out.append(",\"palette\":[");
  for (std::string_view letters(kPaletteLetters); char letter : letters) {
    if (out.back() != '[') out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "letter", std::string_view(&letter, 1));
    out.push_back(',');
    AppendColour(out, ColourCode(letter));
    out.push_back('}');
  }
  out.append("],\"no_colour\":{");
  AppendColour(out, kNoColourCode);
  out.push_back('}');
}

void AppendNet(std::string& out) {
  const NetGrid grid{};
  out.append(",\"net\":{\"rows\":" + std::to_string(grid.size()) + ",\"columns\":" +
             std::to_string(grid[0].size()) + ",");
  AppendJsonField(out, "frame", std::string_view(&kFrameCell, 1));
  out.push_back(',');
  AppendJsonField(out, "unpainted", std::string_view(&kUnpaintedCell, 1));
  out.append("},\"scan\":{");
  AppendJsonField(out, "faces", scan::kScanFaces);
  out.append(",\"centre\":" + std::to_string(scan::CentreIndex(0)) + "}");
}

void AppendFiles(std::string& out) {
  out.append(",\"files\":{");
  AppendJsonField(out, "input", kInputFileName);
  out.append(",\"outputs\":[");
  for (std::string_view name : {kReportFileName, kPageFileName, kLogFileName}) {
    if (out.back() != '[') out.push_back(',');
    AppendJsonString(out, name);
  }
  // The page the replay reads, named apart so that its messages need not
  // pick it out of the list.
  out.append("],");
  AppendJsonField(out, "page", kPageFileName);
  out.push_back('}');
}

void AppendPieceWords(std::string& out) {
  out.append(",\"pieces\":{");
  for (const text::PieceWords& piece : text::kPieceWords) {
    if (out.back() != '{') out.push_back(',');
    AppendJsonString(out, piece.kind);
    out.push_back(':');
    AppendJsonText(out, piece.words);
  }
  out.push_back('}');
}

// A face's centre is the sticker whose cubie sits in the middle of the two
// other axes.
void AppendCentres(std::string& out) {
  out.append(",\"centres\":{");
  const auto& stickers = AppletStickers();
  for (std::size_t n = 0; n < stickers.size(); ++n) {
    const LayoutCell& s = stickers[n];
    if ((s.x == 2) + (s.y == 2) + (s.z == 2) != 2) continue;
    if (out.back() != '{') out.push_back(',');
    AppendJsonString(out, PlaceName(Position{static_cast<std::uint8_t>(s.x), static_cast<std::uint8_t>(s.y),
                                                static_cast<std::uint8_t>(s.z)}));
    out.append(":" + std::to_string(n));
  }
  out.push_back('}');
}

// A turn's inverse is the turn of the same face the other way, the one that
// brings every sticker back.
void AppendInverses(std::string& out) {
  out.append(",\"inverse\":{");
  for (const TurnRow& row : kTurnTable) {
    for (const TurnRow& back : kTurnTable) {
      if (back.notation[0] != row.notation[0] || back.turn == row.turn) continue;
      if (out.back() != '{') out.push_back(',');
      AppendJsonString(out, row.applet_token);
      out.push_back(':');
      AppendJsonString(out, back.applet_token);
    }
  }
  out.push_back('}');
}

}  // namespace

void AppendCellCodes(std::string& out, std::string_view rows) {
  std::string codes;
  for (char cell : rows) codes.push_back(ColourCode(cell));
  out.push_back(',');
  AppendJsonField(out, "codes", codes);
}

void AppendPageFacts(std::string& out) {
  AppendPalette(out);
  AppendNet(out);
  AppendFiles(out);
  AppendPieceWords(out);
  AppendCentres(out);
  AppendInverses(out);
}

}  // namespace qaro
