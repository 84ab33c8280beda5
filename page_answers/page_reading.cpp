/*
 * Takes the start position, the turns and any red message out of the bytes of a page. ReadPage
 * finds each value by the text written before it and checks pos, then move; the first check that
 * fails decides the reason given. The red message is optional, and its absence does not make a
 * page fail.
 */
#include "page_answers/page_reading.h"


#include "replay_page/plain_text.h"
#include "text/fill.h"
#include "text/page.h"
#include "text/page_reading.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

// The value of a parameter that opens with start, up to its closing quote.
std::optional<std::string_view> ValueAfter(std::string_view page, std::string_view start) {
  const std::size_t at = page.find(start);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t from = at + start.size();
  // A value cut off before its closing quote counts as missing.
  const std::size_t end = page.find('"', from);
  if (end == std::string_view::npos) return std::nullopt;
  return page.substr(from, end - from);
}

// Six faces of nine stickers make 54; g, the code of no colour, is allowed.
bool IsPos(std::string_view pos) {
  if (pos.size() != 54) return false;
  for (char c : pos) {
    if (c < 'a' || c > 'g') return false;
  }
  return true;
}

PageReading Refused(std::string_view reason) {
  PageReading reading;
  reading.problem = std::string(text::kNotAPage).append(reason);
  return reading;
}

}  // namespace

PageReading ReadPage(std::string_view page) {
  // The pos value is found by the parameter it is written in, after the
  // applet's opening tag.
  const std::string_view pos_start = text::kPosValueStart.substr(text::kPosValueStart.find("<PARAM"));
  // Both start texts must hold the PARAM tag; without it find gives npos and substr throws.
  const std::string_view move_start = text::kMoveValueStart.substr(text::kMoveValueStart.find("<PARAM"));
  const std::optional<std::string_view> pos = ValueAfter(page, pos_start);
  if (!pos) return Refused(text::kNoPos);
  if (!IsPos(*pos)) return Refused(text::kBadPos);
  const std::optional<std::string_view> moves = ValueAfter(page, move_start);
  if (!moves) return Refused(text::kNoMove);
  // An odd length leaves one byte as the last token, which names no turn, so F1R3U is refused for
  // its U. An empty value passes.
  for (std::size_t at = 0; at < moves->size(); at += 2) {
    const std::string_view token = moves->substr(at, 2);
    if (!AppletTurnNamed(token)) {
      return Refused(text::Fill(text::kUnknownMove, {token}));
    }
  }
  PageReading reading;
  reading.ok = true;
  reading.pos = std::string(*pos);
  reading.moves = std::string(*moves);
  // The end is matched together with the page's first closing text, so the end text alone inside a
  // message does not cut it short.
  const std::string error_end = std::string(text::kErrorEnd).append(text::kPageClosing[0]);
  const std::size_t at = page.rfind(text::kErrorStart);
  if (at != std::string_view::npos) {
    const std::size_t from = at + text::kErrorStart.size();
    const std::size_t end = page.find(error_end, from);
    // Without an end the page is still ok, with error left unset.
    if (end != std::string_view::npos) reading.error = PlainText(page.substr(from, end - from));
  }
  return reading;
}

}  // namespace qaro
