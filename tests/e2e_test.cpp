// Whole runs of the qaro program, one per case directory under the
// fixtures: every file of the run is compared byte for byte with the
// case's expected/ files, and the input must stay as it was.
//
// The cases: the solved cube in upper and lower case; cubes one quarter
// turn from solved, each undone by a different sub-step; cubes that one
// sub-step's whole sequence solves, one for each phase; last-layer cubes
// that end with edge flips or stop at a last-layer error; Pas 0 refusals of
// centres and pieces; and file layouts that the net reader must take
// byte by byte (line ends, short and long lines, Ctrl-Z). Cases named io_*
// and odd_* belong to the other two test files.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e_support.h"

namespace qaro::e2e {
namespace {

const char* const kCases[] = {
    // Runs without a turn.
    "solved",
    "solved_lower_case",
    "no_line_end_after_last_row",
    "text_after_column_12_and_after_row_9",
    "row_of_eleven_swallows_next_line",
    "row_of_ten_swallows_next_line",
    "short_row_reads_on_into_next_line",
    // Runs whose turns all come from one sub-step.
    "one_turn_f",
    "one_turn_f_prime",
    "one_turn_u",
    "one_turn_l",
    "one_turn_r",
    "one_turn_d",
    "one_turn_b",
    "flipped_edges_lb_db",
    "flipped_edges_db_rb",
    "flipped_edges_rb_ub",
    // Runs whose turns are one sub-step's whole sequence.
    "front_edge_from_rd",
    "left_edge_turned_over",
    "right_edge_turned_over",
    "down_edge_turned_over",
    "corner_waiting_behind_luf",
    "corner_waiting_behind_rdf",
    "slice_edge_waiting_at_lb",
    "back_corners_rub_rdb_exchanged",
    "three_back_corners_twisted",
    "back_edges_in_a_cycle",
    // Stopped in the last layer.
    "one_twisted_corner_ldb",
    "two_edges_exchanged_ub_rb",
    "one_flipped_edge_ub",
    "one_flipped_edge_rb",
    // Stopped by Pas 0, centre check.
    "two_centres_same_letter",
    "two_centres_same_letter_different_case",
    "centre_letter_outside_colours",
    "centre_filler_character",
    "lf_line_ends",
    "five_lines_only",
    // Stopped by Pas 0, piece check.
    "lower_case_centres_upper_case_pieces",
    "stickers_swapped_between_cubies",
    "mirrored_corner_ldb",
    "mirrored_corner_ruf",
    "last_row_cut_short",
    "ctrl_z_after_column_12_stops_the_skip",
};

std::string CaseDir(const std::string& name) {
  return std::string(QARO_FIXTURES) + "/" + name;
}

class WholeRunTest : public testing::TestWithParam<const char*> {};

TEST_P(WholeRunTest, LeavesExactlyTheExpectedFiles) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(GetParam());
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeRunTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

bool IsWholeRunCase(const std::string& name) {
  return name.rfind("io_", 0) != 0 && name.rfind("odd_", 0) != 0;
}

// A case directory that no table names would never run.
TEST(WholeRunFixtures, EveryCaseDirectoryIsInTheTable) {
  std::vector<std::string> listed(std::begin(kCases), std::end(kCases));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(CaseNames(QARO_FIXTURES, IsWholeRunCase), listed);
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
