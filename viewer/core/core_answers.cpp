#include "viewer/core/core_answers.h"

#include <string>
#include <string_view>

#include "io/memory_disk.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "solver/main.h"
#include "solver/run.h"
#include "viewer/core/byte_json.h"
#include "viewer/core/net_check.h"
#include "viewer/core/net_layout.h"
#include "viewer/core/step_recorder.h"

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
  return "";
}

// One whole run of the program on input as CUBE_IN.TXT.
struct MemoryRun {
  MemoryDisk disk;
  MemoryConsole console;
  StepRecorder steps;
  RunOutcome outcome;

  explicit MemoryRun(std::string_view input) {
    disk.files[kInputFileName] = std::string(input);
    outcome = Main(disk, console, &steps);
  }

  // The sub-step the run was in when it stopped, or empty.
  std::string_view stopped_in() const {
    if (outcome.end != RunOutcome::End::kStopped || steps.steps().empty()) return {};
    return steps.steps().back().name;
  }
};

void AppendField(std::string& out, std::string_view key, std::string_view bytes) {
  AppendJsonString(out, key);
  out.push_back(':');
  AppendJsonString(out, bytes);
}

void AppendSteps(std::string& out, const StepRecorder& recorder) {
  out.append("\"steps\":[");
  bool first = true;
  for (const RecordedStep& step : recorder.steps()) {
    if (!first) out.push_back(',');
    first = false;
    out.push_back('{');
    AppendField(out, "name", step.name);
    out.push_back(',');
    AppendField(out, "heading", step.heading);
    out.push_back(',');
    AppendField(out, "text", step.text);
    out.append(",\"moves\":[");
    for (std::size_t i = 0; i < step.turns.size(); ++i) {
      if (i > 0) out.push_back(',');
      out.push_back('[');
      AppendJsonString(out, AppletToken(step.turns[i].turn));
      out.append(",").append(std::to_string(step.turns[i].offset)).push_back(']');
    }
    out.append("]}");
  }
  out.push_back(']');
}

std::string MadeNetAnswer(const MadeNet& made) {
  std::string out = std::string("{\"ok\":") + (made.ok ? "true" : "false") + ",";
  AppendField(out, "net", made.net);
  out.push_back(',');
  AppendField(out, "error", made.error);
  out.push_back('}');
  return out;
}

const char* KindName(ImpossiblePiece::Kind kind) {
  return kind == ImpossiblePiece::Kind::kUnknown ? "necunoscuta" : "dubla";
}

void AppendPieces(std::string& out, const NetCheck& check) {
  out.append("\"pieces\":[");
  for (std::size_t i = 0; i < check.pieces.size(); ++i) {
    const ImpossiblePiece& piece = check.pieces[i];
    if (i > 0) out.push_back(',');
    out.push_back('{');
    AppendField(out, "place", piece.place);
    out.push_back(',');
    AppendField(out, "kind", KindName(piece.kind));
    out.append(",\"cells\":[");
    for (std::size_t c = 0; c < piece.cells.size(); ++c) {
      if (c > 0) out.push_back(',');
      out.append("[" + std::to_string(piece.cells[c].first) + "," +
                 std::to_string(piece.cells[c].second) + "]");
    }
    out.append("]}");
  }
  out.push_back(']');
}

}  // namespace

std::string SolveAnswer(std::string_view input) {
  MemoryRun run(input);
  std::string out = "{\"exit\":" + std::to_string(run.outcome.exit_code()) + ",";
  AppendField(out, "end", EndName(run.outcome.end));
  out.push_back(',');
  AppendField(out, "message", run.outcome.message);
  out.push_back(',');
  AppendField(out, "console", run.console.output);
  out.append(",\"files\":{");
  bool first = true;
  for (const char* name : kOutputFiles) {
    auto file = run.disk.files.find(name);
    if (file == run.disk.files.end()) continue;
    if (!first) out.push_back(',');
    first = false;
    AppendField(out, name, file->second);
  }
  out.append("},");
  AppendField(out, "head", run.steps.head());
  out.push_back(',');
  AppendSteps(out, run.steps);
  out.push_back('}');
  return out;
}

std::string NetCheckAnswer(std::string_view input) {
  MemoryRun run(input);
  std::string_view stop = run.stopped_in();
  bool pas0 = stop == "Pas 0.1" || stop == "Pas 0.2";
  NetGrid grid = ParseNet(input);
  NetCheck check = CheckNet(grid, stop != "Pas 0.1");
  std::string rows;
  for (const auto& row : grid) rows.append(row.data(), row.size());
  std::string out = "{";
  AppendField(out, "grid", rows);
  out.append(",\"counts\":[");
  for (std::size_t i = 0; i < check.counts.size(); ++i) {
    if (i > 0) out.push_back(',');
    out.append(std::to_string(check.counts[i]));
  }
  out.append("],\"others\":" + std::to_string(check.others) + ",");
  AppendField(out, "stop", pas0 ? stop : std::string_view());
  out.push_back(',');
  AppendField(out, "message", pas0 ? run.outcome.message : std::string_view());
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
    if (out.size() > 1) out.push_back(',');
    out.append("[" + std::to_string(cell.row) + "," + std::to_string(cell.column) + "," +
               std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z) +
               "," + std::to_string(cell.axis) + "]");
  }
  out.push_back(']');
  return out;
}

}  // namespace qaro
