/*
 * Runs the solver once on an in-memory disk and console and reduces everything it left to one
 * fault text, where an empty text means no fault. RunAndCheck sets up the input file, calls Main
 * and hands the exit code, files and console to OutcomeFault. That goes from the exit code to the
 * report's start and the page's head, then the moves, and last to the normal or the error end, as
 * the console output decides. The first fault found wins, and later checks rely on what earlier
 * ones established. RunOutcome is filled on the way, so it can be partly set when a fault is
 * returned.
 */
#include "fuzz/run_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "solver/main.h"

namespace qaro::fuzz {

namespace {

using test::kMoveListEnd;
using test::kMoveListStart;
using test::kMoveValueStart;
using test::kRedLineEnd;
using test::kRedLineStart;

constexpr std::size_t kPictureSize = 9 * 14;
constexpr std::string_view kReportHead =
    "Rezolvarea cubului RUBIK, generata de QARO 1.05\r\n\r\nStarea initiala:\r\n";
constexpr std::string_view kAfterStartPicture = "\r\nPasul O: Verificarea grosiera\r\n";
constexpr std::string_view kReportErrorEnd = "\r\n\r\nEroare\r\n";
constexpr std::string_view kConsoleError = "Eroare\r\n";
constexpr std::string_view kPageStart = "<HTML>\r\n";

struct KnownMessage {
  std::string_view text;
  bool before_log;  // found by Pas 0, before the move log is created
};

// ErrorExitFault compares the page's red text with these byte for byte. The flag then says whether
// a move log may exist: true means it must be absent, false that it must be there.
constexpr KnownMessage kMessages[] = {
    {kSameColourMessage, true},
    {kNotACubeMessage, true},
    {kCornerTwistMessage, false},
    {kEdgePositionMessage, false},
    {kEdgeOrientationMessage, false},
};

// The first row and column of each face block of the net: U, L, F, R, B, D.
constexpr int kFaceBlocks[6][2] = {{1, 4}, {4, 1}, {4, 4}, {4, 7}, {4, 10}, {7, 4}};

// Uses find, not the map's operator[], so that asking for a file never creates it: a missing move
// log is itself evidence. The pointer leads into the disk and is good only while that entry stays.
const std::string* FileOf(const MemoryDisk& disk, const char* name) {
  auto file = disk.files.find(name);
  return file == disk.files.end() ? nullptr : &file->second;
}

bool IsPicture(std::string_view picture) {
  if (picture.size() != kPictureSize) return false;
  for (std::size_t row = 0; row < 9; ++row) {
    if (picture.substr(row * 14 + 12, 2) != "\r\n") return false;
  }
  return true;
}

// Rows and columns from 1.
char CellOf(std::string_view picture, int row, int column) {
  // Row 5, column 5 is at 4 * 14 + 4 = 60. There is no range check here, so the picture must have
  // passed IsPicture first.
  return picture[static_cast<std::size_t>((row - 1) * 14 + column - 1)];
}

bool IsFaceCell(int row, int column) {
  return std::any_of(std::begin(kFaceBlocks), std::end(kFaceBlocks), [&](const int* block) {
    return row >= block[0] && row < block[0] + 3 && column >= block[1] && column < block[1] + 3;
  });
}

bool ShowsSolvedCube(std::string_view picture) {
  for (const int* block : kFaceBlocks) {
    // Cell 5, for example, is one row down and two columns right of the block's corner; each cell
    // is compared with the centre, one down and one right.
    for (int cell = 0; cell < 9; ++cell) {
      if (CellOf(picture, block[0] + cell / 3, block[1] + cell % 3) !=
          CellOf(picture, block[0] + 1, block[1] + 1)) {
        return false;
      }
    }
  }
  return true;
}

bool SameFrame(std::string_view a, std::string_view b) {
  for (int row = 1; row <= 9; ++row)
    for (int column = 1; column <= 12; ++column)
      if (!IsFaceCell(row, column) && CellOf(a, row, column) != CellOf(b, row, column))
        return false;
  return true;
}

// The page form of the move log ("F " as "F1", "F_ " as "F3"); none when the
// log holds anything but turn tokens.
std::optional<std::string> AppletFormOf(std::string_view log) {
  std::string tokens;
  while (!log.empty()) {
    if (std::string_view("FBRLUD").find(log[0]) == std::string_view::npos) return std::nullopt;
    tokens += log[0];
    // "F R_ " becomes "F1R3". A lone letter at the end of the log yields an empty substr, matches
    // neither form and is refused. An empty log gives an empty text, not a refusal.
    if (log.substr(1, 2) == "_ ") {
      tokens += '3';
      log.remove_prefix(3);
    } else if (log.substr(1, 1) == " ") {
      tokens += '1';
      log.remove_prefix(2);
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

std::optional<std::string_view> MoveValueOf(std::string_view page) {
  std::size_t start = page.find(kMoveValueStart);
  if (start == std::string_view::npos) return std::nullopt;
  start += kMoveValueStart.size();
  std::size_t end = page.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  return page.substr(start, end - start);
}

std::string StartFault(const std::string* report, const std::string* page,
                       RunOutcome& outcome) {
  if (report == nullptr) return "no report";
  std::string_view text = *report;
  if (!text.starts_with(kReportHead)) return "the report does not begin with its head";
  text.remove_prefix(kReportHead.size());
  // substr shortens itself on a short report, so IsPicture's size check rejects it. Past this line
  // at least 126 bytes are left, which the substr at kPictureSize below needs in order not to
  // throw.
  if (!IsPicture(text.substr(0, kPictureSize))) return "no start picture in the report";
  outcome.start_picture = text.substr(0, kPictureSize);
  if (!text.substr(kPictureSize).starts_with(kAfterStartPicture)) {
    return "the start picture is not followed by an empty line and Pas 0";
  }
  // The page is tested for null here because OutcomeFault dereferences it, like the report, as
  // soon as this function returns no fault.
  if (page == nullptr || !page->starts_with(kPageStart)) return "no page head";
  return "";
}

std::string MovesFault(std::string_view page, const std::string* log) {
  std::optional<std::string_view> moves = MoveValueOf(page);
  if (!moves) return "the page has no move value";
  // Without a log the page must still have a move value, but an empty one.
  if (log == nullptr) return moves->empty() ? "" : "turns in the page but no move log";
  std::optional<std::string> applet_form = AppletFormOf(*log);
  if (!applet_form) return "the move log holds more than turn tokens";
  if (*applet_form != *moves) return "the page's move value is not the move log's";
  return "";
}

std::string NormalEndFault(std::string_view report, std::string_view page,
                           const std::string* log, const RunOutcome& outcome) {
  if (log == nullptr) return "normal end without a move log";
  // The sizes are unsigned: without this test the subtraction below would wrap on a short report.
  if (report.size() < kPictureSize) return "the report is too short for a closing picture";
  std::string_view closing = report.substr(report.size() - kPictureSize);
  if (!IsPicture(closing)) return "the report does not end with a picture";
  if (!ShowsSolvedCube(closing)) return "normal end, but the closing picture is not solved";
  if (!SameFrame(closing, outcome.start_picture)) {
    return "the closing picture's frame cells differ from the start picture's";
  }
  // The page's closing list writes the log's "F_ " as "F- ", unlike the move value, which has "F3"
  // for the same turn.
  std::string move_list = *log;
  std::replace(move_list.begin(), move_list.end(), '_', '-');
  if (!page.ends_with(std::string(kMoveListStart) + move_list + std::string(kMoveListEnd))) {
    return "the page does not end with the copied move list";
  }
  return "";
}

std::string ErrorExitFault(std::string_view report, std::string_view page,
                           const std::string* log, RunOutcome& outcome) {
  if (!report.ends_with(kReportErrorEnd)) {
    return "error exit, but the report does not end with an empty line and Eroare";
  }
  std::size_t red = page.rfind(kRedLineStart);
  if (red == std::string_view::npos || !page.ends_with(kRedLineEnd)) {
    return "error exit, but the page does not end with the red message line";
  }
  std::size_t start = red + kRedLineStart.size();
  // The start and end markers are searched for separately and could overlap. This keeps the length
  // computed for the message from wrapping below zero.
  if (page.size() < start + kRedLineEnd.size()) return "the red message line is cut short";
  outcome.message = page.substr(start, page.size() - kRedLineEnd.size() - start);
  const KnownMessage* known =
      std::find_if(std::begin(kMessages), std::end(kMessages),
                   [&](const KnownMessage& m) { return m.text == outcome.message; });
  if (known == std::end(kMessages)) return "the red message is none of the solver's";
  // Both sides are true for an error of Pas 0 without a log, both false for a later error with
  // one. A corner twist message with no log gives false against true, a fault.
  if (known->before_log != (log == nullptr)) {
    return "the move log exists exactly when the error comes after Pas 0: not so here";
  }
  return "";
}

std::string Escaped(std::string_view bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    // Line feeds stay, so the input is still shown in rows; a CR becomes \x0D. The backslash is
    // escaped too, so that an escape can't be confused with the same characters in the input. The
    // unsigned loop variable keeps bytes from 0x80 up from turning negative.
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

}  // namespace

std::string OutcomeFault(int exit_code, const MemoryDisk& disk,
                         const std::string& console, RunOutcome& outcome) {
  if (exit_code != 0) {
    return "exit code " + std::to_string(exit_code) + ", console: " + Escaped(console);
  }
  const std::string* report = FileOf(disk, "Rezolv.txt");
  const std::string* page = FileOf(disk, "Rezolv.htm");
  const std::string* log = FileOf(disk, "QARO.TMP");
  std::string fault = StartFault(report, page, outcome);
  // Runs for both kinds of end, and only after StartFault has shown that the page exists.
  if (fault.empty()) fault = MovesFault(*page, log);
  if (!fault.empty()) return fault;
  // An empty console is what marks a normal end; any output has to be exactly the error line.
  if (console.empty()) return NormalEndFault(*report, *page, log, outcome);
  outcome.error_exit = true;
  if (console != kConsoleError) return "the console shows more than Eroare: " + Escaped(console);
  return ErrorExitFault(*report, *page, log, outcome);
}

RunOutcome RunAndCheck(std::string_view input) {
  MemoryDisk disk;
  disk.files["CUBE_IN.TXT"] = std::string(input);
  MemoryConsole console;
  int exit_code = Main(disk, console).exit_code();
  RunOutcome outcome;
  std::string fault = OutcomeFault(exit_code, disk, console.output, outcome);
  // Compared only when nothing else is wrong, so that an earlier fault is the one reported.
  if (fault.empty() && disk.files["CUBE_IN.TXT"] != input) fault = "the input file was changed";
  if (!fault.empty()) Abort(fault, input);
  return outcome;
}

void Abort(std::string_view fault, std::string_view input) {
  // The fault is printed with an explicit length, since a string_view need not end in NUL.
  // Escaping also turns NUL bytes into text, so %s shows the whole input.
  std::fprintf(stderr, "qaro run fault: %.*s\ninput (%zu bytes):\n%s\n",
               static_cast<int>(fault.size()), fault.data(), input.size(),
               Escaped(input).c_str());
  std::abort();
}

}  // namespace qaro::fuzz
