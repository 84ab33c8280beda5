/*
 * Parses a request such as "B3 U", works out the mend and writes it as JSON. The asked move is
 * looked up as an applet token and the made ones are read as standard notation, but both become
 * FaceTurn values, so Mend can join them by adding quarters. The resulting list is written out as
 * objects and, in the same pass, gathered into the sentence. A request that does not parse gets
 * the fixed refusal before Mend is called.
 */
#include "page_answers/slip_mend.h"

#include <algorithm>
#include <optional>

#include "cube/turn.h"
#include "text/fill.h"
#include "text/follow.h"
#include "page_answers/byte_json.h"
#include "page_answers/move_words.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

// The quarter turn of face in the sense of quarters 1 or 3.
const TurnRow* QuarterRow(char face, int quarters) {
  for (const TurnRow& row : kTurnTable) {
    // A one-character notation is the clockwise turn, so quarters 1 picks "R" and any other value
    // "R'".
    if (row.notation[0] == face && (row.notation.size() == 1) == (quarters == 1)) return &row;
  }
  return nullptr;
}

std::optional<FaceTurn> FromAppletToken(std::string_view token) {
  const std::optional<Turn> turn = AppletTurnNamed(token);
  if (!turn) return std::nullopt;
  const std::string_view notation = RowOf(*turn).notation;
  return FaceTurn{notation[0], notation.size() == 1 ? 1 : 3};
}

// One face turn in standard notation: "R", "R'" or "R2".
std::optional<FaceTurn> FromNotation(std::string_view notation) {
  if (notation.empty() || QuarterRow(notation[0], 1) == nullptr) return std::nullopt;
  const std::string_view suffix = notation.substr(1);
  if (suffix.empty()) return FaceTurn{notation[0], 1};
  if (suffix == "2") return FaceTurn{notation[0], 2};
  if (suffix == "'") return FaceTurn{notation[0], 3};
  return std::nullopt;
}

// Blank text gives an empty list, which stands for a skipped move, while one bad word gives
// nullopt for the whole text.
std::optional<std::vector<FaceTurn>> FromNotations(std::string_view text) {
  std::vector<FaceTurn> turns;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0, nothing would be removed and the loop would
    // never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (word.empty()) continue;
    const std::optional<FaceTurn> turn = FromNotation(word);
    if (!turn) return std::nullopt;
    turns.push_back(*turn);
  }
  return turns;
}

std::string NotationOf(FaceTurn turn) {
  std::string notation(1, turn.face);
  if (turn.quarters == 2) notation.push_back('2');
  if (turn.quarters == 3) notation.push_back('\'');
  return notation;
}

void AppendMendTurn(std::string& out, FaceTurn turn) {
  out.push_back('{');
  AppendJsonField(out, "notation", NotationOf(turn));
  out.append(",\"tokens\":[");
  // Applet tokens name quarter turns only, so a half turn is written as the clockwise token twice.
  const std::string_view token = QuarterRow(turn.face, turn.quarters == 3 ? 3 : 1)->applet_token;
  AppendJsonString(out, token);
  if (turn.quarters == 2) {
    out.push_back(',');
    AppendJsonString(out, token);
  }
  out.append("],\"words\":");
  AppendJsonText(out, MoveWords(turn.face, turn.quarters));
  out.push_back('}');
}

}  // namespace

std::vector<FaceTurn> Mend(FaceTurn asked, const std::vector<FaceTurn>& made) {
  std::vector<FaceTurn> turns;
  auto add = [&turns](FaceTurn turn) {
    if (!turns.empty() && turns.back().face == turn.face) {
      // Asked R, made R R: the undoing turns add up to 3 + 3 = 6, so 2, and the asked turn makes
      // that 3, which is R'. A sum of 0 drops the turn altogether.
      turn.quarters = (turns.back().quarters + turn.quarters) % 4;
      turns.pop_back();
      if (turn.quarters == 0) return;
    }
    turns.push_back(turn);
  };
  // The last turn made is undone first; 4 - quarters stays within 1 to 3 and leaves a half turn as
  // it is.
  for (auto it = made.rbegin(); it != made.rend(); ++it) add({it->face, 4 - it->quarters});
  add(asked);
  return turns;
}

std::string MendAnswer(std::string_view request) {
  const std::optional<FaceTurn> asked = request.size() >= 2 && (request.size() == 2 || request[2] == ' ')
                                            ? FromAppletToken(request.substr(0, 2))
                                            : std::nullopt;
  // The min keeps substr within range for a bare "R1", which then reads as a skipped move.
  const std::optional<std::vector<FaceTurn>> made =
      asked ? FromNotations(request.substr(std::min<std::size_t>(3, request.size())))
            : std::nullopt;
  if (!made) return "{\"ok\":false,\"mend\":[],\"said\":\"\"}";
  const std::vector<FaceTurn> mend = Mend(*asked, *made);
  std::string out = "{\"ok\":true,\"mend\":[";
  std::string notations;
  for (const FaceTurn& turn : mend) {
    if (!notations.empty()) {
      out.push_back(',');
      notations.push_back(' ');
    }
    AppendMendTurn(out, turn);
    notations.append(NotationOf(turn));
  }
  out.append("],\"said\":");
  AppendJsonText(out, mend.empty() ? std::string(text::kNothingToMend)
                                   : text::Fill(text::kMendSentence, {notations}));
  out.push_back('}');
  return out;
}

}  // namespace qaro
