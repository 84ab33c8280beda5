// Whole runs of the qaro program, one per case directory under the
// fixtures: every file of the run is compared byte for byte with the
// case's expected/ files, and the input must stay as it was.
//
// The cases: the solved cube in upper and lower case; cubes one quarter
// turn from solved, each undone by a different sub-step; cubes that one
// sub-step's whole sequence solves, one for each phase; last-layer cubes
// that end with edge flips or stop at a last-layer error; Pas 0 refusals of
// centres and pieces; and file layouts that the net reader must take
// byte by byte (line ends, short and long lines, Ctrl-Z). The cases are
// the table's rows of the whole-run kind.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"

namespace qaro::e2e {
namespace {

class WholeRunTest : public testing::TestWithParam<E2eCase> {};

TEST_P(WholeRunTest, LeavesExactlyTheExpectedFiles) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(GetParam().name);
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
}

std::string CaseName(const testing::TestParamInfo<E2eCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeRunTest,
                         testing::ValuesIn(CasesOf(CaseKind::kWholeRun)), CaseName);
INSTANTIATE_TEST_SUITE_P(OddInputs, WholeRunTest,
                         testing::ValuesIn(CasesOf(CaseKind::kOddInput)), CaseName);

// A case directory that the table does not name would never run, and a row
// without its directory would fail only as a missing file.
TEST(CaseTable, NamesEveryCaseDirectoryOnce) {
  std::vector<std::string> listed;
  for (const E2eCase& c : AllCases()) listed.push_back(c.name);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(CaseNames(FixturesDir(), [](const std::string&) { return true; }), listed);
}

// The report, page and log of a second run replace those of the first
// instead of growing them.
TEST(WholeRun, ASecondRunInTheSameDirectoryOverwritesTheOutputs) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir("one_turn_f");
  run.prepare = [](const std::string& dir) {
    RunResult first = RunQaro(QARO_BINARY, dir, RunLimits{});
    ASSERT_EQ(first.exit_code, 0);
  };
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
}

// Leftovers of a longer earlier run must not survive in the new files.
TEST(WholeRun, OutputsLeftByAnotherRunAreReplacedWhole) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir("solved");
  run.prepare = [](const std::string& dir) {
    const std::string old(100000, 'x');
    for (const char* name : {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"}) {
      WriteFile(dir + "/" + name, old);
    }
  };
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
}

// A run stopped by Pas 0 creates no log; one left by an earlier run stays
// as it was.
TEST(WholeRun, APas0RefusalLeavesAnOldLogAlone) {
  const std::string old_log = "F R_ U ";
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir("two_centres_same_letter");
  run.left_alone = {"QARO.TMP"};
  run.prepare = [&old_log](const std::string& dir) {
    WriteFile(dir + "/QARO.TMP", old_log);
  };
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  EXPECT_EQ(ReadFile(outcome.dir->File("QARO.TMP")), old_log);
}

}  // namespace
}  // namespace qaro::e2e
