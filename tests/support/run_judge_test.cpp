// The judge of a run itself: it accepts what sound runs leave and catches
// each kind of unsound end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"
#include "tests/support/run_judge.h"

namespace qaro::test {
namespace {

std::string Fault(const FinishedRun& run, const std::string& input) {
  return Judge(run, input).faults;
}

const FaceColours kColours = {'V', 'B', 'R', 'A', 'P', 'G'};

std::string SolvedFile() { return ToFileBytes(SolvedNet(kColours)); }

std::string ScrambledFile() {
  Net net = SolvedNet(kColours);
  ApplyMoves(net, Notation("R U F' L D' B"));
  return ToFileBytes(net);
}

// Two centres with the same letter: an error exit in Pas 0.
std::string SameCentresFile() {
  std::string file = SolvedFile();
  file[1 * 14 + 4] = 'B';
  return file;
}

TEST(RunJudgeTest, SoundRunsAreAccepted) {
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
    Verdict verdict = Judge(RunInMemory(c.input), c.input);
    EXPECT_EQ(verdict.faults, "");
    EXPECT_EQ(verdict.message, c.message);
    EXPECT_EQ(verdict.start_picture, c.input);
  }
}

TEST(RunJudgeTest, EachUnsoundEndIsCaught) {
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
         page.erase(page.rfind("</FONT></B>") - 3, 3);
       }},
      {"no Eroare on the console after the error exit", SameCentresFile(),
       [](FinishedRun& r) { r.console.output.clear(); }},
      {"no empty line before Eroare", SameCentresFile(),
       [&](FinishedRun& r) {
         std::string& report = r.File("Rezolv.txt");
         report.replace(report.size() - kErrorEnd.size(), 2, "");
       }},
      {"red line closed in upper case", SameCentresFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         page.replace(page.rfind("</font>"), 7, "</FONT>");
       }},
      {"a message the solver does not have", SameCentresFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         page.insert(page.rfind("</font>"), "!");
       }},
      {"a move log after a Pas 0 error", SameCentresFile(),
       [](FinishedRun& r) { r.File("QARO.TMP") = ""; }},
      {"more than head and Eroare in a Pas 0 report", SameCentresFile(),
       [&](FinishedRun& r) {
         std::string& report = r.File("Rezolv.txt");
         report.insert(report.size() - kErrorEnd.size(), "x");
       }},
      {"a pos value that is not the start picture's", ScrambledFile(),
       [](FinishedRun& r) {
         std::string& page = r.File("Rezolv.htm");
         char& code = page[page.find(kPosValueStart) + kPosValueStart.size()];
         code = code == 'a' ? 'b' : 'a';
       }},
      {"the turns of one report line left out", ScrambledFile(),
       [](FinishedRun& r) {
         std::string& report = r.File("Rezolv.txt");
         std::size_t at = report.find("cu: ") + 4;
         report.erase(at, report.find("\r\n", at) - at);
       }},
      {"an extra file", SolvedFile(), [](FinishedRun& r) { r.File("QARO.BAK"); }},
      {"the input changed", SolvedFile(), [](FinishedRun& r) { r.File("CUBE_IN.TXT") += "x"; }},
      {"one more turn, told alike everywhere, that unsolves the cube", ScrambledFile(),
       [](FinishedRun& r) {
         r.File("QARO.TMP") += "F ";
         std::string& page = r.File("Rezolv.htm");
         page.insert(page.find('"', page.find(kMoveValueStart) + kMoveValueStart.size()), "F1");
         page.insert(page.size() - kMoveListEnd.size(), "F ");
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FinishedRun run = RunInMemory(c.input);
    ASSERT_EQ(Fault(run, c.input), "");
    c.tamper(run);
    EXPECT_NE(Fault(run, c.input), "");
  }
}

}  // namespace
}  // namespace qaro::test
