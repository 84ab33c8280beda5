// Whole runs of the program in memory on many random cubes. Every solvable
// cube must come out solved, with the move log, the page and the report
// telling the same moves; every cube that differs from a solvable one by a
// twisted corner, a flipped edge or two exchanged pieces must stop with the
// message of the sub-step that finds it. The moves are replayed on the test
// model of the net, not on the program's own cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/memory_disk.h"
#include "solver/main.h"
#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"

namespace qaro::test {
namespace {

constexpr char kInputName[] = "CUBE_IN.TXT";
constexpr char kReportName[] = "Rezolv.txt";
constexpr char kPageName[] = "Rezolv.htm";
constexpr char kLogName[] = "QARO.TMP";

constexpr std::string_view kReportError = "\r\nEroare\r\n";

constexpr std::string_view kCornerTwistHeading = " III.b: Orientarea colturilor\r\n";
constexpr std::string_view kEdgePlaceHeading = " III.c: Fixarea \"muchiilor\"\r\n";
// The last check of the edge flips turns the pair at RB and UB over.
constexpr std::string_view kLastFlipMoves =
    "B B L R' U L' R B B L R' U L' R L' R L' R F L R' D D L' R F L R' L R' B' B'";

struct RunResult {
  int exit_code;
  std::string console;
  std::map<std::string, std::string> files;
};

RunResult RunProgram(const Net& input) {
  MemoryDisk disk;
  disk.files[kInputName] = ToFileBytes(input);
  MemoryConsole console;
  int exit_code = Main(disk, console).exit_code();
  return {exit_code, console.output, std::move(disk.files)};
}

// The text between open and the next close after it.
std::optional<std::string> Between(const std::string& text, std::string_view open,
                                   std::string_view close) {
  std::size_t start = text.find(open);
  if (start == std::string::npos) return std::nullopt;
  start += open.size();
  std::size_t end = text.find(close, start);
  if (end == std::string::npos) return std::nullopt;
  return text.substr(start, end - start);
}

std::string ReportHead(const Net& input) {
  return "Rezolvarea cubului RUBIK, generata de QARO 1.05\r\n\r\nStarea initiala:\r\n" +
         ToFileBytes(input) + "\r\nPasul O: Verificarea grosiera\r\n";
}

// The applet's start position: one code per sticker, face by face.
std::string PositionCodes(const Net& input) {
  struct Group {
    Face facet;
    std::array<std::string_view, 9> positions;
  };
  static constexpr std::array<Group, 6> kGroups = {{
      {Face::kB, {"LUB", "UB", "RUB", "LB", "B", "RB", "LDB", "DB", "RDB"}},
      {Face::kF, {"LDF", "DF", "RDF", "LF", "F", "RF", "LUF", "UF", "RUF"}},
      {Face::kU, {"LUF", "UF", "RUF", "LU", "U", "RU", "LUB", "UB", "RUB"}},
      {Face::kR, {"RUF", "RF", "RDF", "RU", "R", "RD", "RUB", "RB", "RDB"}},
      {Face::kD, {"RDF", "DF", "LDF", "RD", "D", "LD", "RDB", "DB", "LDB"}},
      {Face::kL, {"LUF", "LU", "LUB", "LF", "L", "LB", "LDF", "LD", "LDB"}},
  }};
  static constexpr std::string_view kLetters = "VBRAPG";
  std::string codes;
  for (const Group& group : kGroups) {
    for (std::string_view position : group.positions) {
      Cell cell = StickerCell(position, group.facet).value();
      char c = input.At(cell.row, cell.col);
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      std::size_t k = kLetters.find(c);
      codes += static_cast<char>('a' + (k == std::string_view::npos ? 6 : k));
    }
  }
  return codes;
}

std::string Dashed(std::string log) {
  for (char& c : log) {
    if (c == '_') c = '-';
  }
  return log;
}

// Collects what a run got wrong.
class Findings {
 public:
  void Expect(bool ok, std::string_view what) {
    if (!ok) text_ += std::string(what) + "\n";
  }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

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
  constexpr std::string_view kHeadingAfterTurns = " I.c: Piesa din FR";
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
  std::vector<bool> reachable(log.size() + 1, false);
  reachable[0] = true;
  for (const std::string& line : LinesWithoutPictures(report)) {
    Moves tail = TrailingTokens(line);
    std::vector<bool> next(log.size() + 1, false);
    for (std::size_t at = 0; at <= log.size(); ++at) {
      if (!reachable[at]) continue;
      for (std::size_t k = 0; k <= tail.size() && at + k <= log.size(); ++k) {
        if (std::equal(tail.end() - k, tail.end(), log.begin() + at)) next[at + k] = true;
      }
    }
    reachable = next;
  }
  return reachable[log.size()];
}

bool FrameIsDots(const Net& input) {
  for (int row = 1; row <= kNetRows; ++row) {
    for (int col = 1; col <= kNetCols; ++col) {
      if (!IsFaceCell(row, col) && input.At(row, col) != '.') return false;
    }
  }
  return true;
}

void CheckReportTokens(const Net& input, const std::string& report, const Moves& moves,
                       Findings& findings) {
  if (!FrameIsDots(input)) return;
  findings.Expect(ReportTokensMatchLog(report, moves),
                  "the report's turn tokens are not the log's, in order");
}

const std::string& FileOf(const RunResult& run, const char* name) {
  static const std::string kNone;
  auto it = run.files.find(name);
  return it == run.files.end() ? kNone : it->second;
}

// The moves of the log, or none with a finding when the log is malformed.
std::optional<Moves> LogMoves(const RunResult& run, Findings& findings) {
  auto log = run.files.find(kLogName);
  findings.Expect(log != run.files.end(), "no move log");
  if (log == run.files.end()) return std::nullopt;
  std::optional<Moves> moves = ParseLogMoves(log->second);
  findings.Expect(moves.has_value(), "move log is not a list of turn tokens: " + log->second);
  return moves;
}

void CheckPageMoves(const std::string& page, const Moves& moves, Findings& findings) {
  std::optional<std::string> value = Between(page, kMoveValueStart, "\"");
  findings.Expect(value == PageText(moves), "page move value differs from the log");
}

void CheckCommonOutputs(const Net& input, const RunResult& run, Findings& findings) {
  findings.Expect(run.exit_code == 0, "exit code " + std::to_string(run.exit_code));
  findings.Expect(run.files.size() == 4 && run.files.count(kReportName) &&
                      run.files.count(kPageName) && run.files.count(kLogName),
                  "the run did not leave exactly input, report, page and log");
  findings.Expect(FileOf(run, kInputName) == ToFileBytes(input), "input file changed");
  findings.Expect(FileOf(run, kReportName).starts_with(ReportHead(input)),
                  "report does not begin with header, start picture and Pas 0 line");
  findings.Expect(Between(FileOf(run, kPageName), kPosValueStart, "\"") ==
                      PositionCodes(input),
                  "page pos value does not encode the input");
}

// The closing picture shows the replayed cube, right after the last flip's
// turns or, when that check turned nothing, right after the previous picture.
void CheckClosingPicture(const Net& input, const std::string& report, const Moves& moves,
                         Findings& findings) {
  Net replayed = input;
  ApplyMoves(replayed, moves);
  findings.Expect(IsSolved(replayed), "the log's moves do not solve the input");
  std::optional<Net> closing;
  if (report.size() >= static_cast<std::size_t>(kPictureBytes)) {
    closing = FromFileBytes(std::string_view(report).substr(report.size() - kPictureBytes));
  }
  findings.Expect(closing.has_value(), "report does not end with a picture");
  if (!closing) return;
  findings.Expect(IsSolved(*closing), "closing picture is not solved");
  findings.Expect(SameFrame(*closing, input), "closing picture changed the frame");
  findings.Expect(*closing == replayed, "closing picture differs from the replayed log");
  std::string_view before = std::string_view(report).substr(0, report.size() - kPictureBytes);
  const std::string last_flip = LogText(Notation(kLastFlipMoves));
  bool after_last_flip = before.ends_with(last_flip) && LogText(moves).ends_with(last_flip);
  findings.Expect(after_last_flip || before.ends_with(ToFileBytes(replayed)),
                  "closing picture follows neither the last flip's turns nor a picture");
}

void CheckPageMoveList(const std::string& page, const Moves& moves, Findings& findings) {
  std::size_t list_at = page.find(kMoveListStart);
  findings.Expect(list_at != std::string::npos &&
                      page.substr(list_at + kMoveListStart.size()) ==
                          Dashed(LogText(moves)) + std::string(kMoveListEnd),
                  "page does not end with the log's moves as its move list");
}

std::string CheckSolvedRun(const Net& input, const RunResult& run) {
  Findings findings;
  CheckCommonOutputs(input, run, findings);
  findings.Expect(run.console.empty(), "console not empty: " + run.console);
  const std::string& report = FileOf(run, kReportName);
  findings.Expect(report.starts_with(ReportHead(input) +
                                     "Pasul I: Prima fata(fata dinspre noi)\r\n"),
                  "report does not go on with the phase I heading");
  std::optional<Moves> moves = LogMoves(run, findings);
  if (!moves) return findings.text();
  CheckClosingPicture(input, report, *moves, findings);
  CheckReportTokens(input, report, *moves, findings);
  const std::string& page = FileOf(run, kPageName);
  CheckPageMoves(page, *moves, findings);
  CheckPageMoveList(page, *moves, findings);
  return findings.text();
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

// What the cube looks like when each sub-step gives up.
bool ShapeAtStop(const CubieState& s, Defect defect) {
  if (!FrontAndMiddleSolved(s)) return false;
  switch (defect) {
    case Defect::kTwistedCorner:
      for (int corner = 0; corner < 8; ++corner) {
        if (s.corner_piece[corner] != corner) return false;
      }
      return TwistSum(s) != 0;
    case Defect::kFlippedEdge:
      return CornersSolved(s) && s.edge_piece[kLB] == kLB && s.edge_piece[kDB] == kDB &&
             s.edge_piece[kRB] == kRB && s.edge_piece[kUB] == kUB &&
             s.edge_flip[kLB] == 0 && s.edge_flip[kDB] == 0 &&
             s.edge_flip[kRB] + s.edge_flip[kUB] == 1;
    case Defect::kSwappedEdges:
    case Defect::kSwappedCorners:
      return CornersSolved(s) && s.edge_piece[kLB] == kLB && s.edge_piece[kDB] == kDB &&
             s.edge_piece[kRB] == kUB && s.edge_piece[kUB] == kRB;
  }
  return false;
}

std::string_view MessageFor(Defect defect) {
  switch (defect) {
    case Defect::kTwistedCorner: return kCornerTwistMessage;
    case Defect::kFlippedEdge: return kEdgeOrientationMessage;
    case Defect::kSwappedEdges:
    case Defect::kSwappedCorners: return kEdgePositionMessage;
  }
  return "";
}

// The report's last bytes when the sub-step that finds the defect stops,
// given the cube's picture as the stop leaves it: the twist check stops right
// under its heading, the edge placing after the line of its own turns, the
// flip check after its second picture.
bool ReportEndsAtStop(std::string_view report, const Moves& moves, const Net& input,
                      Defect defect) {
  Net stopped = input;
  ApplyMoves(stopped, moves);
  switch (defect) {
    case Defect::kTwistedCorner:
      return report.ends_with(ToFileBytes(stopped) + std::string(kCornerTwistHeading) +
                              std::string(kReportError));
    case Defect::kFlippedEdge:
      return report.ends_with(ToFileBytes(stopped) + std::string(kReportError));
    case Defect::kSwappedEdges:
    case Defect::kSwappedCorners:
      break;
  }
  // The edge placing makes at most two sequences of twelve turns, all on
  // the line under its heading.
  for (std::size_t count : {0u, 12u, 24u}) {
    if (count > moves.size()) break;
    Moves placed(moves.end() - count, moves.end());
    Net before = input;
    ApplyMoves(before, Moves(moves.begin(), moves.end() - count));
    std::string ending = ToFileBytes(before) + std::string(kEdgePlaceHeading) +
                         LogText(placed) + "\r\n" + std::string(kReportError);
    if (report.ends_with(ending)) return true;
  }
  return false;
}

std::string CheckStoppedRun(const Net& input, const RunResult& run, Defect defect) {
  Findings findings;
  CheckCommonOutputs(input, run, findings);
  findings.Expect(run.console == "Eroare\r\n", "console is not Eroare: " + run.console);
  const std::string& report = FileOf(run, kReportName);
  findings.Expect(report.ends_with("\r\n" + std::string(kReportError)),
                  "report does not end with an empty line and Eroare");
  const std::string& page = FileOf(run, kPageName);
  findings.Expect(page.ends_with(std::string(kRedLineStart) + std::string(MessageFor(defect)) +
                                 std::string(kRedLineEnd)),
                  "page does not end with the expected message");
  findings.Expect(page.find(kMoveListStart) == std::string::npos,
                  "error page carries a move list");
  std::optional<Moves> moves = LogMoves(run, findings);
  if (!moves) return findings.text();
  CheckPageMoves(page, *moves, findings);
  CheckReportTokens(input, report, *moves, findings);
  Net stopped = input;
  ApplyMoves(stopped, *moves);
  std::optional<CubieState> state = ReadCubies(stopped);
  findings.Expect(state && ShapeAtStop(*state, defect),
                  "the replayed log leaves a cube that the stopping sub-step should not see");
  findings.Expect(ReportEndsAtStop(report, *moves, input, defect),
                  "report does not end with the stopping sub-step's text and picture");
  return findings.text();
}

// How a failing case is shown: the input as drawn, then what went wrong.
std::string CaseText(int index, const Net& input, const std::string& problems) {
  return "case " + std::to_string(index) + ", input net:\n" + Describe(input) + problems;
}

constexpr int kMaxReportedCases = 5;

Net RandomSolvable(Random& random, int index) {
  FaceColours colours = RandomColours(random);
  Net frame = RandomFrame(random);
  // Every third cube is a short scramble, the others uniformly random.
  if (index % 3 == 0) {
    Net net = SolvedNet(colours);
    CopyFrame(frame, net);
    ApplyMoves(net, RandomMoves(random, index / 3 % 26));
    return net;
  }
  return RenderCubies(RandomCubies(random), colours, frame);
}

TEST(SolveProperty, EverySolvableCubeIsSolvedAndAllOutputsAgree) {
  Random random(20240601);
  int failures = 0;
  for (int index = 0; index < 10500 && failures < kMaxReportedCases; ++index) {
    Net input = RandomSolvable(random, index);
    std::string problems = CheckSolvedRun(input, RunProgram(input));
    if (!problems.empty()) {
      ++failures;
      ADD_FAILURE() << CaseText(index, input, problems);
    }
  }
}

TEST(SolveProperty, SolvedInputIsLeftAloneWithAnEmptyMoveList) {
  Net input = SolvedNet({'V', 'B', 'R', 'A', 'P', 'G'}, ' ');
  RunResult run = RunProgram(input);
  EXPECT_EQ(CheckSolvedRun(input, run), "");
  EXPECT_EQ(FileOf(run, kLogName), "");
  EXPECT_TRUE(FileOf(run, kReportName).ends_with(ToFileBytes(input) + ToFileBytes(input)));
}

TEST(SolveProperty, EveryDefectStopsWithItsMessage) {
  Random random(777);
  const Defect defects[] = {Defect::kTwistedCorner, Defect::kFlippedEdge,
                            Defect::kSwappedEdges, Defect::kSwappedCorners};
  for (Defect defect : defects) {
    SCOPED_TRACE(static_cast<int>(defect));
    int failures = 0;
    for (int index = 0; index < 400 && failures < kMaxReportedCases; ++index) {
      FaceColours colours = RandomColours(random);
      Net frame = RandomFrame(random);
      // Half of the defects go onto a few turns from solved.
      CubieState base = SolvedCubies();
      if (index % 2 == 0) {
        base = RandomCubies(random);
      } else {
        for (Move move : RandomMoves(random, index % 12)) {
          base = Multiply(base, MoveCubies(move));
        }
      }
      Net input = RenderCubies(WithDefect(base, defect, random), colours, frame);
      std::string problems = CheckStoppedRun(input, RunProgram(input), defect);
      if (!problems.empty()) {
        ++failures;
        ADD_FAILURE() << CaseText(index, input, problems);
      }
    }
  }
}

}  // namespace
}  // namespace qaro::test
