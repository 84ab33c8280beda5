// The page's calls into the program, compiled to WebAssembly. Each call takes
// bytes (pointer and length, so that NUL bytes pass) and answers with a JSON
// text that stays valid until the next call; strings in it carry the bytes
// one code unit each (see byte_json.h).
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "io/memory_disk.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "solver/main.h"
#include "viewer/core/byte_json.h"
#include "viewer/core/net_check.h"
#include "viewer/core/net_layout.h"
#include "viewer/core/step_recorder.h"

namespace qaro {

namespace {

// The run's output files, in the order the page offers them.
constexpr const char* kOutputFiles[] = {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"};

std::string& Answer() {
  static std::string answer;
  return answer;
}

const char* Reply(std::string json) {
  Answer() = std::move(json);
  return Answer().c_str();
}

std::string_view Bytes(const char* data, int size) {
  return size > 0 ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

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
    disk.files["CUBE_IN.TXT"] = std::string(input);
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

const char* MadeNetReply(const MadeNet& made) {
  std::string out = std::string("{\"ok\":") + (made.ok ? "true" : "false") + ",";
  AppendField(out, "net", made.net);
  out.push_back(',');
  AppendField(out, "error", made.error);
  out.push_back('}');
  return Reply(std::move(out));
}

const char* KindName(ImpossiblePiece::Kind kind) {
  switch (kind) {
    case ImpossiblePiece::Kind::kUnknown: return "necunoscuta";
    case ImpossiblePiece::Kind::kTwice: return "dubla";
    case ImpossiblePiece::Kind::kMirrored: return "oglinda";
  }
  return "";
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

}  // namespace qaro

extern "C" {

// Runs the program on the bytes of CUBE_IN.TXT: exit code, how it ended, the
// error message, the console text, every output file it left, the report's
// head and its sub-steps with their turns.
EMSCRIPTEN_KEEPALIVE const char* qaro_solve(const char* input, int size) {
  using namespace qaro;
  MemoryRun run(Bytes(input, size));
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
  return Reply(std::move(out));
}

// Checks a net while it is being entered: the grid as the program reads it
// (nine rows of twelve bytes), the sticker counts, where a run would stop in
// Pas 0 and with which message, and the impossible pieces.
EMSCRIPTEN_KEEPALIVE const char* qaro_check_net(const char* input, int size) {
  using namespace qaro;
  std::string_view bytes = Bytes(input, size);
  MemoryRun run(bytes);
  std::string_view stop = run.stopped_in();
  bool pas0 = stop == "Pas 0.1" || stop == "Pas 0.2";
  NetGrid grid = ParseNet(bytes);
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
  return Reply(std::move(out));
}

// The net that a scramble in standard notation makes of the solved cube in
// the default colours: {ok, net (nine CR LF lines), error}.
EMSCRIPTEN_KEEPALIVE const char* qaro_net_from_scramble(const char* scramble, int size) {
  return qaro::MadeNetReply(qaro::NetFromScramble(qaro::Bytes(scramble, size)));
}

// The CR LF form of a net typed with any line ends: {ok, net, error}.
EMSCRIPTEN_KEEPALIVE const char* qaro_net_from_text(const char* text, int size) {
  return qaro::MadeNetReply(qaro::NetFromText(qaro::Bytes(text, size)));
}

// The net's 54 face cells: [row, column, x, y, z, axis] each.
EMSCRIPTEN_KEEPALIVE const char* qaro_net_layout() {
  using namespace qaro;
  std::string out = "[";
  for (const LayoutCell& cell : NetLayout()) {
    if (out.size() > 1) out.push_back(',');
    out.append("[" + std::to_string(cell.row) + "," + std::to_string(cell.column) + "," +
               std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z) +
               "," + std::to_string(cell.axis) + "]");
  }
  out.push_back(']');
  return Reply(std::move(out));
}

}  // extern "C"
