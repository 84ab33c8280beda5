/*
 * Turns whole runs, net checks and made nets into JSON, each answer grown in one string by the
 * Append helpers. A run is made with a recorder attached, and its outcome, its files on the memory
 * disk and the recorded steps are then read into one object. A net check makes no run: it asks for
 * the foreseen stop, parses the input and checks the grid. The helpers write no comma before their
 * first key, except the one for a step's focus, so their callers must separate them.
 */
#include "page_answers/core_answers.h"

#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "io/memory_disk.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "solver/foresight.h"
#include "solver/main.h"
#include "solver/run.h"
#include "solver/steps.h"
#include "solver/run_diagnosis.h"
#include "text/follow.h"
#include "text/stops.h"
#include "text/tutor.h"
#include "page_answers/byte_json.h"
#include "page_answers/page_facts.h"
#include "solver/net_check.h"
#include "net/net_layout.h"
#include "page_answers/move_words.h"
#include "page_answers/step_recorder.h"

namespace qaro {

namespace {

// The run's output files, in the order the page offers them.
constexpr const char* kOutputFiles[] = {kReportFileName, kPageFileName, kLogFileName};

const char* EndName(RunOutcome::End end) {
  switch (end) {
    case RunOutcome::End::kSolved: return "rezolvat";
    case RunOutcome::End::kStopped: return "oprit";
    case RunOutcome::End::kFileFailed: return "fisier";
  }
  // Reached only by a value outside the three enumerators; the answer then still has its "end"
  // key, with an empty string.
  return "";
}

// A run stopped by Pas 0 stops before the first turn.
bool StoppedInPas0(Stop stop) { return stop == Stop::kSameCentres || stop == Stop::kNotACube; }

// "key":[[row,column],...]
void AppendCells(std::string& out, std::string_view key, const std::vector<NetCell>& cells) {
  AppendJsonString(out, key);
  out.append(":[");
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) out.push_back(',');
    AppendJsonNumbers(out, {cells[c].first, cells[c].second});
  }
  out.push_back(']');
}

// "names":[place names],"cells":[the cells of all of them]
void AppendPlaces(std::string& out, std::string_view names, std::string_view cells,
                  std::span<const Position> places) {
  AppendJsonString(out, names);
  out.append(":[");
  // Names and cells are two separate arrays in the output, so the cells are gathered while the
  // names are written. They end up in one flat list that no longer shows which place a cell
  // belongs to.
  std::vector<NetCell> all;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendJsonString(out, PlaceName(places[i]));
    for (const NetCell& cell : PlaceCells(places[i])) all.push_back(cell);
  }
  out.append("],");
  AppendCells(out, cells, all);
}

// What the view shows while a sub-step works: the face to look at and the
// pieces it brings home.
void AppendFocus(std::string& out, std::string_view name) {
  const SubStep* row = SubStepNamed(name);
  // Leaving before the comma is written keeps the step's object valid: a step whose name has no
  // row simply lacks the keys focus, places and piece.
  if (row == nullptr) return;
  out.push_back(',');
  // One char with no terminating null, so the view below is given its length of 1 explicitly.
  const char focus[] = {FaceWorked(row->phase)};
  AppendJsonField(out, "focus", std::string_view(focus, 1));
  out.push_back(',');
  AppendPlaces(out, "places", "piece", row->pieces);
}

// The stop's word, message and meaning; all empty for kNone.
void AppendStop(std::string& out, Stop stop) {
  const text::StopTexts& texts = text::TextsOf(stop);
  AppendJsonField(out, "stop", texts.word);
  out.push_back(',');
  AppendJsonField(out, "message", texts.message);
  out.append(",\"meaning\":");
  AppendJsonText(out, texts.meaning);
}

void AppendSteps(std::string& out, const StepRecorder& recorder) {
  out.append("\"steps\":[");
  bool first = true;
  for (const RecordedStep& step : recorder.steps()) {
    if (!first) out.push_back(',');
    first = false;
    out.push_back('{');
    AppendJsonField(out, "name", step.name);
    out.push_back(',');
    AppendJsonField(out, "heading", step.heading);
    out.push_back(',');
    AppendJsonField(out, "text", step.text);
    out.append(",\"moves\":[");
    // Each turn becomes a pair such as ["R",12]: the token as a string, the offset as a bare
    // number. A step without turns keeps an empty moves array.
    for (std::size_t i = 0; i < step.turns.size(); ++i) {
      if (i > 0) out.push_back(',');
      out.push_back('[');
      AppendJsonString(out, AppletToken(step.turns[i].turn));
      out.append(",").append(std::to_string(step.turns[i].offset)).push_back(']');
    }
    out.push_back(']');
    AppendFocus(out, step.name);
    out.push_back('}');
  }
  out.push_back(']');
}

std::string MadeNetAnswer(const MadeNet& made) {
  std::string out = std::string("{\"ok\":") + (made.ok() ? "true" : "false") + ",";
  // value() is read only when a net was made; a refusal keeps the key with an empty string, so
  // both outcomes have the same three keys.
  AppendJsonField(out, "net", made.ok() ? std::string_view(made.value()) : std::string_view());
  out.push_back(',');
  // A refusal quotes what was typed, as characters.
  out.append("\"error\":");
  AppendJsonText(out, made.reason());
  out.push_back('}');
  return out;
}

std::string_view KindName(ImpossiblePiece::Kind kind) {
  // The enumerator's number is the index, so the entries of kPieceWords must stay in the order of
  // ImpossiblePiece::Kind.
  return text::kPieceWords[static_cast<int>(kind)].kind;
}

void AppendPieces(std::string& out, const NetCheck& check) {
  out.append("\"pieces\":[");
  for (std::size_t i = 0; i < check.pieces.size(); ++i) {
    const ImpossiblePiece& piece = check.pieces[i];
    if (i > 0) out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "place", piece.place);
    out.push_back(',');
    AppendJsonField(out, "kind", KindName(piece.kind));
    out.push_back(',');
    AppendCells(out, "cells", piece.cells);
    out.push_back('}');
  }
  out.push_back(']');
}

}  // namespace

std::string SolveAnswer(std::string_view input) {
  StepRecorder steps;
  // The recorder is filled while the run is being constructed, so it has to exist first, and the
  // steps are complete by the time RunAnswer reads them.
  const MemoryRun run(input, &steps);
  return RunAnswer(input, run, steps);
}

// The input is needed again beside the run because both hold sentences are worked out from it. It
// must be the same input the run was made on, or they would describe another cube.
std::string RunAnswer(std::string_view input, const MemoryRun& run, const StepRecorder& steps) {
  std::string out = "{\"exit\":" + std::to_string(run.outcome.exit_code()) + ",";
  AppendJsonField(out, "end", EndName(run.outcome.end));
  out.push_back(',');
  AppendStop(out, run.outcome.stop);
  out.push_back(',');
  AppendJsonField(out, "diagnosis", RunDiagnosis(run.outcome));
  out.push_back(',');
  AppendJsonField(out, "console", run.console.output);
  // Serves twice: while it is empty no comma is due in "files", and afterwards it supplies the
  // "written" array. Its views point at the constant names in kOutputFiles, so they stay valid.
  std::vector<std::string_view> written;
  out.append(",\"files\":{");
  for (const char* name : kOutputFiles) {
    auto file = run.disk.files.find(name);
    // A file the run did not leave gets no key at all, which tells it apart from an empty file,
    // whose key holds "".
    if (file == run.disk.files.end()) continue;
    if (!written.empty()) out.push_back(',');
    written.push_back(name);
    AppendJsonField(out, name, file->second);
  }
  out.append("},\"written\":[");
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendJsonString(out, written[i]);
  }
  out.append("],");
  // The head followed by the text of each step in order gives back the whole report, so neither
  // may be trimmed here.
  AppendJsonField(out, "head", steps.head());
  out.push_back(',');
  AppendSteps(out, steps);
  out.push_back(',');
  AppendPlaces(out, "faulty_places", "faulty", run.outcome.faulty);
  out.append(",\"hold_start\":");
  AppendJsonText(out, HoldSentence(input, text::kHoldAtStart));
  out.append(",\"hold\":");
  AppendJsonText(out, HoldSentence(input, text::kHoldSentence));
  out.push_back('}');
  return out;
}

std::string NetCheckAnswer(std::string_view input) {
  const Stop stop = ForeseenStop(input);
  NetGrid grid = ParseNet(input);
  // The flag is false only when the foreseen stop is kSameCentres; with another stop, or none, it
  // is true.
  NetCheck check = CheckNet(grid, stop != Stop::kSameCentres);
  std::string rows;
  // The rows are joined without separators, so with twelve columns the cell at row 2, column 3 is
  // byte 2 * 12 + 3 = 27.
  for (const auto& row : grid) rows.append(row.data(), row.size());
  std::string out = "{";
  AppendJsonField(out, "grid", rows);
  // No comma is written before this call, so the separator after "grid" has to come from the call
  // itself.
  AppendCellCodes(out, rows);
  out.append(",\"counts\":[");
  for (std::size_t i = 0; i < check.counts.size(); ++i) {
    if (i > 0) out.push_back(',');
    out.append(std::to_string(check.counts[i]));
  }
  out.append("],\"others\":" + std::to_string(check.others) + ",");
  // A stop found after Pas 0 is passed on as kNone, which keeps the three keys but empties them.
  AppendStop(out, StoppedInPas0(stop) ? stop : Stop::kNone);
  out.push_back(',');
  AppendPieces(out, check);
  out.push_back('}');
  return out;
}

std::string ScrambleNetAnswer(std::string_view scramble) {
  return MadeNetAnswer(NetFromScramble(scramble));
}

std::string TextNetAnswer(std::string_view text) { return MadeNetAnswer(NetFromText(text)); }

std::string NetLayoutAnswer() {
  std::string out = "[";
  for (const LayoutCell& cell : NetLayout()) {
    // The opening bracket alone makes the size 1, so only the first cell goes without a comma.
    if (out.size() > 1) out.push_back(',');
    AppendJsonNumbers(out, {cell.row, cell.column, cell.x, cell.y, cell.z, cell.axis});
  }
  out.push_back(']');
  return out;
}

}  // namespace qaro
