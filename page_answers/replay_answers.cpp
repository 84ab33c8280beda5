/*
 * Writes the replay's JSON by appending to one string, field by field. The facts answer joins the
 * sticker order with one entry per row of the turn table, keyed by the applet token, and lets two
 * helpers add their fields before the object closes. The other two answers wrap a page reading and
 * a run of moves, and report failure through "ok" with the remaining keys still present.
 */
#include "page_answers/replay_answers.h"

#include <optional>

#include "page_answers/byte_json.h"
#include "page_answers/move_words.h"
#include "page_answers/page_facts.h"
#include "page_answers/cube_frame_facts.h"
#include "page_answers/page_reading.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

// The move as the page's move list writes it: the report's "_" as "-".
std::string PageSpelling(const TurnRow& row) {
  // Only the part before the first space is kept; a token with no space is taken whole, since
  // substr accepts npos as its length.
  std::string text(row.text_token.substr(0, row.text_token.find(' ')));
  for (char& c : text) c = c == '_' ? '-' : c;
  return text;
}

// A quarter turn clockwise is written with the face letter alone.
bool IsClockwise(const TurnRow& row) { return row.notation.size() == 1; }

}  // namespace

std::string ReplayFactsAnswer() {
  std::string out = "{\"stickers\":[";
  for (const LayoutCell& s : AppletStickers()) {
    // The last character tells whether an entry has been written yet: right after the opening
    // bracket no comma is due.
    if (out.back() != '[') out.push_back(',');
    AppendJsonNumbers(out, {s.row, s.column, s.x, s.y, s.z, s.axis});
  }
  out.append("],\"turns\":{");
  for (const TurnRow& row : kTurnTable) {
    if (out.back() != '{') out.push_back(',');
    const TurnMotion& motion = MotionOf(row.turn);
    AppendJsonString(out, row.applet_token);
    out.append(":{\"axis\":" + std::to_string(motion.axis) + ",\"layer\":" + std::to_string(motion.layer) +
               ",\"sense\":" + std::to_string(motion.sense) + ",\"to\":[");
    for (std::size_t n = 0; n < motion.to.size(); ++n) {
      if (n > 0) out.push_back(',');
      out.append(std::to_string(motion.to[n]));
    }
    out.append(std::string("],\"clockwise\":") + (IsClockwise(row) ? "true" : "false") + ",");
    out.append("\"words\":");
    // An anticlockwise turn is passed as three clockwise quarters, so F' asks for the words of
    // face F with 3.
    AppendJsonText(out, MoveWords(row.notation[0], IsClockwise(row) ? 1 : 3));
    out.push_back(',');
    AppendJsonField(out, "notation", row.notation);
    out.push_back(',');
    AppendJsonField(out, "page", PageSpelling(row));
    out.push_back(',');
    AppendJsonField(out, "report", row.text_token.substr(0, row.text_token.find(' ')));
    out.push_back('}');
  }
  out.push_back('}');
  // The turns are closed but the outer object is still open. No comma is written here, so each
  // helper has to bring its own.
  AppendPageFacts(out);
  AppendCubeFrameFacts(out);
  out.push_back('}');
  return out;
}

std::string PageReadingAnswer(std::string_view page) {
  const PageReading reading = ReadPage(page);
  std::string out = std::string("{\"ok\":") + (reading.ok ? "true" : "false") + ",";
  out.append("\"problem\":");
  AppendJsonText(out, reading.problem);
  out.push_back(',');
  AppendJsonField(out, "pos", reading.pos);
  out.append(",\"moves\":[");
  // The moves are packed two characters to a token, so "F1R3" gives "F1" at 0 and "R3" at 2.
  for (std::size_t at = 0; at < reading.moves.size(); at += 2) {
    if (at > 0) out.push_back(',');
    AppendJsonString(out, std::string_view(reading.moves).substr(at, 2));
  }
  out.append("],\"error\":");
  if (reading.error) {
    AppendJsonText(out, *reading.error);
  } else {
    out.append("null");
  }
  out.push_back('}');
  return out;
}

std::string CodesAfterAnswer(std::string_view bytes) {
  // The length is tested first because substr(54) throws on a shorter text. Exactly 54 bytes are
  // accepted and leave an empty move value.
  const std::optional<std::string> codes =
      bytes.size() < 54 ? std::nullopt : CodesAfter(bytes.substr(0, 54), bytes.substr(54));
  std::string out = std::string("{\"ok\":") + (codes ? "true" : "false") + ",";
  AppendJsonField(out, "codes", codes ? *codes : std::string());
  out.push_back('}');
  return out;
}

}  // namespace qaro
