#include "tests/support/run_judge.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "solver/main.h"
#include "tests/support/applet_order.h"
#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"

namespace qaro::test {
namespace {

constexpr char kInputName[] = "CUBE_IN.TXT";
constexpr char kReportName[] = "Rezolv.txt";
constexpr char kPageName[] = "Rezolv.htm";
constexpr char kLogName[] = "QARO.TMP";

// The sub-step that a message stops the run in.
enum class Stop { kPas0, kCornerTwist, kEdgePlace, kEdgeFlip };

struct KnownMessage {
  std::string_view text;
  Stop stop;
};

constexpr KnownMessage kMessages[] = {
    {kSameColourMessage, Stop::kPas0},
    {kNotACubeMessage, Stop::kPas0},
    {kCornerTwistMessage, Stop::kCornerTwist},
    {kEdgePositionMessage, Stop::kEdgePlace},
    {kEdgeOrientationMessage, Stop::kEdgeFlip},
};

// Collects what a run got wrong.
class Findings {
 public:
  // Notes what unless ok; gives ok.
  bool Expect(bool ok, std::string_view what) {
    if (!ok) text_ += std::string(what) + "\n";
    return ok;
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

std::string Escaped(std::string_view bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c == '\n' || (c >= 0x20 && c < 0x7f && c != '\\')) {
      text += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    }
  }
  return text;
}

const std::string* FileOf(const FinishedRun& run, const char* name) {
  auto file = run.disk.files.find(name);
  return file == run.disk.files.end() ? nullptr : &file->second;
}

// The text between open and the next close after it.
std::optional<std::string_view> Between(std::string_view text, std::string_view open,
                                        std::string_view close) {
  std::size_t start = text.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  start += open.size();
  std::size_t end = text.find(close, start);
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(start, end - start);
}

std::string Dashed(std::string log) {
  std::replace(log.begin(), log.end(), '_', '-');
  return log;
}

// With a frame of dots a picture stands out in the report: nine rows of
// twelve characters with dots outside the faces.
bool IsDottedPictureAt(std::string_view text, std::size_t at) {
  if (text.size() < at + kPictureBytes) return false;
  for (int row = 1; row <= kNetRows; ++row) {
    std::string_view line = text.substr(at + (row - 1) * (kNetCols + 2), kNetCols + 2);
    if (!line.ends_with("\r\n")) return false;
    for (int col = 1; col <= kNetCols; ++col) {
      char c = line[col - 1];
      bool dot_expected = !IsFaceCell(row, col);
      if ((c == '.') != dot_expected || c == '\r' || c == '\n') return false;
    }
  }
  return true;
}

// The report's lines with every picture taken out. A picture also ends the
// line of tokens that it may follow, and so does the one heading that
// continues the line of the turns before it.
std::vector<std::string> LinesWithoutPictures(std::string_view report) {
  std::vector<std::string> lines(1);
  for (std::size_t at = 0; at < report.size();) {
    if (IsDottedPictureAt(report, at)) {
      lines.emplace_back();
      at += kPictureBytes;
    } else if (report.substr(at).starts_with(kHeadingAfterTurns)) {
      lines.emplace_back(kHeadingAfterTurns);
      at += kHeadingAfterTurns.size();
    } else if (report.substr(at).starts_with("\r\n")) {
      lines.emplace_back();
      at += 2;
    } else {
      lines.back() += report[at++];
    }
  }
  return lines;
}

// The longest run of turn tokens at the end of a line.
Moves TrailingTokens(std::string_view line) {
  std::size_t start = line.size();
  auto is_face = [](char c) { return std::string_view("FBRLUD").find(c) != std::string_view::npos; };
  while (start >= 2 && line[start - 1] == ' ') {
    if (start >= 3 && line[start - 2] == '_' && is_face(line[start - 3])) {
      start -= 3;
    } else if (is_face(line[start - 2])) {
      start -= 2;
    } else {
      break;
    }
  }
  return ParseLogMoves(line.substr(start)).value();
}

// Whether the log is, in order, one final part of each line's trailing
// tokens: the report's turns are the log's, as far as text that merely looks
// like a token allows one to tell.
bool ReportTokensMatchLog(std::string_view report, const Moves& log) {
  // How many of the log's turns the lines so far can stand for; few counts
  // are ever possible at once, so they are kept as a list.
  std::vector<std::size_t> reachable = {0};
  for (const std::string& line : LinesWithoutPictures(report)) {
    Moves tail = TrailingTokens(line);
    std::vector<std::size_t> next;
    for (std::size_t at : reachable) {
      for (std::size_t k = 0; k <= tail.size() && at + k <= log.size(); ++k) {
        if (std::equal(tail.end() - k, tail.end(), log.begin() + at)) next.push_back(at + k);
      }
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    reachable = std::move(next);
  }
  return std::binary_search(reachable.begin(), reachable.end(), log.size());
}

bool FrameIsDots(const Net& net) {
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) {
      if (!IsFaceCell(row, col) && net.At(row, col) != '.') return false;
    }
  }
  return true;
}

void CheckReportTokens(const Net& start, std::string_view report, const Moves& moves,
                       Findings& findings) {
  if (!FrameIsDots(start)) return;
  findings.Expect(ReportTokensMatchLog(report, moves),
                  "the report's turn tokens are not the log's, in order");
}

// The pieces outside the back layer are home, turned right.
bool FrontAndMiddleSolved(const CubieState& s) {
  for (int corner : {CornerSlot::kURF, CornerSlot::kUFL, CornerSlot::kDFR, CornerSlot::kDLF}) {
    if (s.corner_piece[corner] != corner || s.corner_twist[corner] != 0) return false;
  }
  for (int edge : {EdgeSlot::kUR, EdgeSlot::kUF, EdgeSlot::kUL, EdgeSlot::kDR, EdgeSlot::kDF,
                   EdgeSlot::kDL, EdgeSlot::kFR, EdgeSlot::kFL}) {
    if (s.edge_piece[edge] != edge || s.edge_flip[edge] != 0) return false;
  }
  return true;
}

bool CornersSolved(const CubieState& s) {
  for (int corner = 0; corner < 8; ++corner) {
    if (s.corner_piece[corner] != corner || s.corner_twist[corner] != 0) return false;
  }
  return true;
}

constexpr int kUB = EdgeSlot::kUB;
constexpr int kDB = EdgeSlot::kDB;
constexpr int kLB = EdgeSlot::kBL;
constexpr int kRB = EdgeSlot::kBR;

// What the cube looks like when each last-layer sub-step gives up.
bool ShapeAtStop(const CubieState& s, Stop stop) {
  if (!FrontAndMiddleSolved(s)) return false;
  switch (stop) {
    case Stop::kCornerTwist:
      for (int corner = 0; corner < 8; ++corner) {
        if (s.corner_piece[corner] != corner) return false;
      }
      return TwistSum(s) != 0;
    case Stop::kEdgeFlip:
      return CornersSolved(s) && s.edge_piece[kLB] == kLB && s.edge_piece[kDB] == kDB &&
             s.edge_piece[kRB] == kRB && s.edge_piece[kUB] == kUB &&
             s.edge_flip[kLB] == 0 && s.edge_flip[kDB] == 0 &&
             s.edge_flip[kRB] + s.edge_flip[kUB] == 1;
    case Stop::kEdgePlace:
      return CornersSolved(s) && s.edge_piece[kLB] == kLB && s.edge_piece[kDB] == kDB &&
             s.edge_piece[kRB] == kUB && s.edge_piece[kUB] == kRB;
    case Stop::kPas0:
      break;
  }
  return false;
}

// The report's last bytes when a last-layer sub-step stops, given the
// cube's picture as the stop leaves it: the twist check stops right under
// its heading, the edge placing after the line of its own turns, the flip
// check after its second picture.
bool ReportEndsAtStop(std::string_view report, const Moves& moves, const Net& start,
                      Stop stop) {
  Net stopped = start;
  ApplyMoves(stopped, moves);
  switch (stop) {
    case Stop::kCornerTwist:
      return report.ends_with(ToFileBytes(stopped) + std::string(kCornerTwistHeading) +
                              std::string(kReportError));
    case Stop::kEdgeFlip:
      return report.ends_with(ToFileBytes(stopped) + std::string(kReportError));
    case Stop::kEdgePlace:
    case Stop::kPas0:
      break;
  }
  // The edge placing makes at most two sequences of twelve turns, all on
  // the line under its heading.
  for (std::size_t count : {0u, 12u, 24u}) {
    if (count > moves.size()) break;
    Moves placed(moves.end() - count, moves.end());
    Net before = start;
    ApplyMoves(before, Moves(moves.begin(), moves.end() - count));
    std::string ending = ToFileBytes(before) + std::string(kEdgePlaceHeading) +
                         LogText(placed) + "\r\n" + std::string(kReportError);
    if (report.ends_with(ending)) return true;
  }
  return false;
}

// The closing picture shows the replayed cube, right after the last flip's
// turns or, when that check turned nothing, right after the previous picture.
void CheckNormalEnd(std::string_view report, std::string_view page, const std::string& log,
                    const Net& start, const Moves& moves, Findings& findings) {
  findings.Expect(report.substr(kReportHead.size() + kPictureBytes + kAfterStartPicture.size())
                      .starts_with(kPhaseOneHeading),
                  "the report does not go on with the phase I heading");
  Net replayed = start;
  ApplyMoves(replayed, moves);
  findings.Expect(IsSolved(replayed), "the log's moves do not solve the start picture");
  std::optional<Net> closing;
  if (report.size() >= static_cast<std::size_t>(2 * kPictureBytes)) {
    closing = FromFileBytes(report.substr(report.size() - kPictureBytes));
  }
  if (!findings.Expect(closing.has_value(), "the report does not end with a picture")) return;
  findings.Expect(IsSolved(*closing), "normal end, but the closing picture is not solved");
  findings.Expect(SameFrame(*closing, start),
                  "the closing picture's frame cells differ from the start picture's");
  findings.Expect(*closing == replayed, "the closing picture differs from the replayed log");
  std::string_view before = report.substr(0, report.size() - kPictureBytes);
  const std::string last_flip = LogText(Notation(kLastFlipMoves));
  bool after_last_flip = before.ends_with(last_flip) && log.ends_with(last_flip);
  findings.Expect(after_last_flip || before.ends_with(ToFileBytes(replayed)),
                  "the closing picture follows neither the last flip's turns nor a picture");
  CheckReportTokens(start, report, moves, findings);
  std::size_t list_at = page.find(kMoveListStart);
  findings.Expect(list_at != std::string_view::npos &&
                      page.substr(list_at + kMoveListStart.size()) ==
                          Dashed(log) + std::string(kMoveListEnd),
                  "the page does not end with the log's moves as its move list");
}

void CheckErrorEnd(const FinishedRun& run, std::string_view report, std::string_view page,
                   const Net& start, Verdict& verdict, Findings& findings) {
  if (!findings.Expect(run.console.output == kConsoleError,
                       "the console shows more than Eroare: " + Escaped(run.console.output))) {
    return;
  }
  findings.Expect(report.ends_with("\r\n" + std::string(kReportError)),
                  "error exit, but the report does not end with an empty line and Eroare");
  std::size_t red = page.rfind(kRedLineStart);
  if (!findings.Expect(red != std::string_view::npos && page.ends_with(kRedLineEnd) &&
                           page.size() >= red + kRedLineStart.size() + kRedLineEnd.size(),
                       "error exit, but the page does not end with the red message line")) {
    return;
  }
  std::size_t at = red + kRedLineStart.size();
  verdict.message = page.substr(at, page.size() - kRedLineEnd.size() - at);
  findings.Expect(page.find(kMoveListStart) == std::string_view::npos,
                  "the error page carries a move list");
  const KnownMessage* known =
      std::find_if(std::begin(kMessages), std::end(kMessages),
                   [&](const KnownMessage& m) { return m.text == verdict.message; });
  if (!findings.Expect(known != std::end(kMessages), "the red message is none of the solver's")) {
    return;
  }
  bool has_log = FileOf(run, kLogName) != nullptr;
  if (known->stop == Stop::kPas0) {
    findings.Expect(!has_log, "a move log after a Pas 0 stop");
    findings.Expect(report.size() == kReportHead.size() + kPictureBytes +
                                         kAfterStartPicture.size() + kReportError.size(),
                    "the report of a Pas 0 stop holds more than its head and Eroare");
    return;
  }
  if (!findings.Expect(has_log, "no move log after Pas 0 passed")) return;
  Net stopped = start;
  ApplyMoves(stopped, verdict.moves);
  std::optional<CubieState> state = ReadCubies(stopped);
  findings.Expect(state && ShapeAtStop(*state, known->stop),
                  "the replayed log leaves a cube that the stopping sub-step should not see");
  findings.Expect(ReportEndsAtStop(report, verdict.moves, start, known->stop),
                  "the report does not end with the stopping sub-step's text and picture");
  CheckReportTokens(start, report, verdict.moves, findings);
}

// The report's head and start picture, and the page's head and values;
// false when the run cannot be judged further.
bool CheckStart(const FinishedRun& run, const std::string* report, const std::string* page,
                std::optional<Net>& start, Verdict& verdict, Findings& findings) {
  if (!findings.Expect(report != nullptr, "no report")) return false;
  std::string_view text = *report;
  if (!findings.Expect(text.starts_with(kReportHead), "the report does not begin with its head")) {
    return false;
  }
  text.remove_prefix(kReportHead.size());
  start = FromFileBytes(text.substr(0, kPictureBytes));
  if (!findings.Expect(start.has_value(), "no start picture in the report")) return false;
  verdict.start_picture = text.substr(0, kPictureBytes);
  if (!findings.Expect(text.substr(kPictureBytes).starts_with(kAfterStartPicture),
                       "the start picture is not followed by an empty line and Pas 0")) {
    return false;
  }
  if (!findings.Expect(page != nullptr && page->starts_with(kPageStart), "no page head")) {
    return false;
  }
  findings.Expect(Between(*page, kPosValueStart, "\"") == AppletCodes(*start),
                  "the page's pos value does not encode the start picture");
  std::optional<std::string_view> moves = Between(*page, kMoveValueStart, "\"");
  if (!findings.Expect(moves.has_value(), "the page has no move value")) return false;
  const std::string* log = FileOf(run, kLogName);
  if (log == nullptr) {
    return findings.Expect(moves->empty(), "turns in the page but no move log");
  }
  std::optional<Moves> logged = ParseLogMoves(*log);
  if (!findings.Expect(logged.has_value(), "the move log holds more than turn tokens")) {
    return false;
  }
  verdict.moves = *logged;
  return findings.Expect(*moves == PageText(verdict.moves),
                         "the page's move value is not the move log's");
}

}  // namespace

FinishedRun RunInMemory(std::string_view input) {
  FinishedRun run;
  run.disk.files[kInputName] = std::string(input);
  run.exit_code = Main(run.disk, run.console).exit_code();
  return run;
}

Verdict Judge(const FinishedRun& run, std::string_view input) {
  Verdict verdict;
  Findings findings;
  if (!findings.Expect(run.exit_code == 0, "exit code " + std::to_string(run.exit_code) +
                                               ", console: " + Escaped(run.console.output))) {
    verdict.faults = findings.text();
    return verdict;
  }
  const std::string* in = FileOf(run, kInputName);
  findings.Expect(in != nullptr && *in == input, "the input file was changed");
  for (const auto& [name, bytes] : run.disk.files) {
    findings.Expect(name == kInputName || name == kReportName || name == kPageName ||
                        name == kLogName,
                    "the run left a file of no use: " + Escaped(name));
  }
  const std::string* report = FileOf(run, kReportName);
  const std::string* page = FileOf(run, kPageName);
  std::optional<Net> start;
  if (CheckStart(run, report, page, start, verdict, findings)) {
    if (run.console.output.empty()) {
      const std::string* log = FileOf(run, kLogName);
      if (findings.Expect(log != nullptr, "normal end without a move log")) {
        CheckNormalEnd(*report, *page, *log, *start, verdict.moves, findings);
      }
    } else {
      CheckErrorEnd(run, *report, *page, *start, verdict, findings);
    }
  }
  verdict.faults = findings.text();
  return verdict;
}

Verdict RunAndCheck(std::string_view input) {
  Verdict verdict = Judge(RunInMemory(input), input);
  if (!verdict.faults.empty()) Abort(verdict.faults, input);
  return verdict;
}

void Abort(std::string_view fault, std::string_view input) {
  std::fprintf(stderr, "qaro run fault: %.*s\ninput (%zu bytes):\n%s\n",
               static_cast<int>(fault.size()), fault.data(), input.size(),
               Escaped(input).c_str());
  std::abort();
}

}  // namespace qaro::test
