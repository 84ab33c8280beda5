// The fuzz targets' judgement itself: it accepts what sound runs leave, it
// catches each kind of unsound end, and the structured decoder expects for
// each defect the message that the run must stop with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fuzz/fuzzed_cube.h"
#include "fuzz/run_check.h"
#include "solver/main.h"
#include "tests/support/net_model.h"

namespace qaro::fuzz {
namespace {

// Keeps the exit code, the files and the console of one run together, so that a test can alter any
// of them before they are judged.
struct FinishedRun {
  int exit_code = 0;
  MemoryDisk disk;
  MemoryConsole console;
  // Creates the file when it is absent. The case of a move log after a Pas 0 error depends on
  // this: assigning an empty text is enough to make the log exist.
  std::string& File(const char* name) { return disk.files[name]; }
};

// Calls Main directly instead of RunAndCheck, which would judge the run at once, abort on a fault
// and keep the files to itself.
FinishedRun RunOn(const std::string& input) {
  FinishedRun run;
  run.disk.files["CUBE_IN.TXT"] = input;
  run.exit_code = Main(run.disk, run.console).exit_code();
  return run;
}

std::string Fault(FinishedRun& run, RunOutcome& outcome) {
  return OutcomeFault(run.exit_code, run.disk, run.console.output, outcome);
}

const test::FaceColours kColours = {'V', 'B', 'R', 'A', 'P', 'G'};

std::string SolvedFile() { return test::ToFileBytes(test::SolvedNet(kColours)); }

std::string ScrambledFile() {
  test::Net net = test::SolvedNet(kColours);
  test::ApplyMoves(net, test::Notation("R U F' L D' B"));
  return test::ToFileBytes(net);
}

// Two centres with the same letter: an error exit in Pas 0.
std::string SameCentresFile() {
  std::string file = SolvedFile();
  // Offset 18 is row 2, column 5, the centre of the U block, whose letter was 'V'. 'B' already
  // belongs to another face.
  file[1 * 14 + 4] = 'B';
  return file;
}

TEST(OutcomeFaultTest, SoundRunsAreAccepted) {
  const struct {
    const char* name;
    std::string input;
    std::string_view message;
  } kCases[] = {
      {"solved", SolvedFile(), ""},
      {"scrambled", ScrambledFile(), ""},
      {"two centres alike", SameCentresFile(), kSameColourMessage},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FinishedRun run = RunOn(c.input);
    RunOutcome outcome;
    EXPECT_EQ(Fault(run, outcome), "");
    EXPECT_EQ(outcome.error_exit, !c.message.empty());
    EXPECT_EQ(outcome.message, c.message);
    // The inputs are already nine rows of twelve characters with CR LF, so the start picture must
    // equal the whole file.
    EXPECT_EQ(outcome.start_picture, c.input);
  }
}

// Each case starts from a run that is judged sound and then spoils one thing in it, so the fault
// can come only from that change. The edits at -126 and -126 + 3 from the report's end hit row 1,
// column 1, a frame cell, and row 1, column 4, a cell of the U face.
TEST(OutcomeFaultTest, EachUnsoundEndIsCaught) {
  using Tamper = std::function<void(FinishedRun&)>;
  const std::string kErrorEnd = "\r\n\r\nEroare\r\n";
  const struct {
    const char* name;
    std::string input;
    Tamper tamper;
  } kCases[] = {
      {"closing picture not solved", ScrambledFile(),
       [](FinishedRun& r) { r.File("Rezolv.txt").end()[-126 + 3] = '#'; }},
      {"closing frame cell changed", ScrambledFile(),
       [](FinishedRun& r) { r.File("Rezolv.txt").end()[-126] = '#'; }},
      {"non-zero exit code", ScrambledFile(), [](FinishedRun& r) { r.exit_code = 1; }},
      {"Eroare on the console after a normal end", ScrambledFile(),
       [](FinishedRun& r) { r.console.output = "Eroare\r\n"; }},
      {"a turn in the log but not in the page", ScrambledFile(),
       [](FinishedRun& r) { r.File("QARO.TMP") += "F "; }},
      {"move list missing from the page", ScrambledFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         // Takes out the three bytes before the last closing tags, so the page's tail no longer
         // equals the list rebuilt from the log.
         page.erase(page.rfind("</FONT></B>") - 3, 3);
       }},
      {"no Eroare on the console after the error exit", SameCentresFile(),
       [](FinishedRun& r) { r.console.output.clear(); }},
      {"no empty line before Eroare", SameCentresFile(),
       [&](FinishedRun& r) {
         std::string& report = r.File("Rezolv.txt");
         // Removes the first of the two line ends before Eroare; the report then still ends with
         // Eroare, but not with the full twelve-byte ending.
         report.replace(report.size() - kErrorEnd.size(), 2, "");
       }},
      {"red line closed in upper case", SameCentresFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         // The ending is compared with case, so the same tag in capitals must be refused.
         page.replace(page.rfind("</font>"), 7, "</FONT>");
       }},
      {"a message the solver does not have", SameCentresFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         // The red line keeps its start and end, so only the lookup among the known messages can
         // catch this.
         page.insert(page.rfind("</font>"), "!");
       }},
      {"a move log after a Pas 0 error", SameCentresFile(),
       [](FinishedRun& r) { r.File("QARO.TMP") = ""; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FinishedRun run = RunOn(c.input);
    RunOutcome outcome;
    // Stops the test if the untouched run is already faulty, as the tampered result would then
    // prove nothing.
    ASSERT_EQ(Fault(run, outcome), "");
    c.tamper(run);
    // A fresh outcome, so that nothing found in the sound run carries over into the second
    // judgement.
    RunOutcome tampered;
    EXPECT_NE(Fault(run, tampered), "");
  }
}

TEST(DecodeCubeTest, NoBytesGiveTheSolvedCubeInTheFirstColours) {
  FuzzedCube cube = DecodeCube("");
  EXPECT_EQ(cube.file, SolvedFile());
  EXPECT_EQ(cube.picture, SolvedFile());
  EXPECT_EQ(cube.expected_message, "");
}

// Each defect, alone or with others, and the message that the first check
// meeting it stops with: Pas 0, then the corner twists, the arrangement
// parity and the edge flips.
TEST(DecodeCubeTest, EachDefectStopsTheRunWithItsMessage) {
  // The first byte is the set of defect bits: \x05 is a twist with a flip, \x0a both exchanges,
  // whose parities agree again, so a normal end is expected. For \x20 the third byte picks the
  // face cell, counted from 0 row by row: 4 is the U centre, after three cells in row 1 and one in
  // row 2. The fourth byte is the new letter. Texts holding a NUL are given their length, or they
  // would end at it.
  const struct {
    const char* name;
    std::string bytes;
    std::string_view message;
  } kCases[] = {
      {"twisted corner", "\x01", kCornerTwistMessage},
      {"exchanged edges", "\x02", kEdgePositionMessage},
      {"flipped edge", "\x04", kEdgeOrientationMessage},
      {"exchanged corners", "\x08", kEdgePositionMessage},
      {"both exchanges: even again", "\x0a", ""},
      {"twist found before the flip", "\x05", kCornerTwistMessage},
      {"exchange found before the flip", "\x06", kEdgePositionMessage},
      {"mirrored corner", "\x10", kNotACubeMessage},
      {"mirror found before the twist", "\x11", kNotACubeMessage},
      {"U sticker turned into NUL", std::string("\x20\x00\x00\x00", 4), kNotACubeMessage},
      {"U centre with the G of another face", std::string("\x20\x00\x04G", 4),
       kSameColourMessage},
      {"U centre in lower case, its pieces not", std::string("\x20\x00\x04v", 4),
       kNotACubeMessage},
      {"U centre recoloured to its own letter", std::string("\x20\x00\x04V", 4), ""},
      {"CR alone ends the lines", "\x40", ""},
      {"a byte after every line and text after the ninth",
       "\x80" + std::string(43, 'x') + std::string(1, '\0') + std::string(9, 't') + "\r\nmore\x1a",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FuzzedCube cube = DecodeCube(c.bytes);
    EXPECT_EQ(cube.expected_message, c.message);
    // The decoder's expectation and the real run are each held against the table, so they can't
    // agree on a wrong message unnoticed. An unsound run aborts the whole test program here
    // instead of failing one case.
    RunOutcome outcome = RunAndCheck(cube.file);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.start_picture, cube.picture);
  }
}

}  // namespace
}  // namespace qaro::fuzz
