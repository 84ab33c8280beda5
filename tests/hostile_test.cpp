// Runs in the surroundings that shells, scripts and file systems can give
// the program: closed standard descriptors, a console nobody reads, a limit
// on file size, many runs at once in one folder, and output names that are
// the input or each other. Every setup runs on a cube that is solved and on
// cubes that Pas 0 and Phase III refuse, and its files are compared with
// those of a normal run on the same input: the case's expected/ files.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/support/e2e_support.h"
#include "tests/support/e2e_cases.h"
#include "tests/support/output_texts.h"

namespace qaro::e2e {
namespace {

const char* const kCubes[] = {
    "one_turn_r",               // solved
    "two_centres_same_letter",  // refused by Pas 0, before the log exists
    "one_flipped_edge_rb",      // refused in Phase III, with an empty log
};

const char* const kOutputs[] = {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"};

// What a setup allows the run to leave, compared with a normal run.
enum class Outcome {
  kNormal,          // everything; standard error may hold the wait notice
  kConsoleLost,     // the files and the exit code; the console reaches no one
  kCutAtSizeLimit,  // heads of the files, the one at the limit and its line
  kRefused,         // nothing but the refusal line: no file touched
};

// A name in the folder that is a link before the run.
struct Link {
  const char* name = nullptr;
  const char* target = nullptr;
  bool hard = false;
};

struct Setup {
  const char* name;
  Outcome outcome;
  std::set<int> closed = {};
  bool reader_gone = false;
  rlim_t file_size = RLIM_INFINITY;
  int processes = 1;
  // For kRefused: the output name that is the same file as its target.
  Link link = {};
};

void PrintTo(const Setup& setup, std::ostream* out) { *out << setup.name; }

const Setup kSetups[] = {
    {.name = "stdout_closed", .outcome = Outcome::kConsoleLost, .closed = {1}},
    {.name = "stdin_stdout_stderr_closed", .outcome = Outcome::kConsoleLost,
     .closed = {0, 1, 2}},
    {.name = "stdout_a_pipe_nobody_reads", .outcome = Outcome::kConsoleLost,
     .reader_gone = true},
    {.name = "file_size_limit_1000", .outcome = Outcome::kCutAtSizeLimit,
     .file_size = 1000},
    {.name = "twenty_runs_at_once", .outcome = Outcome::kNormal, .processes = 20},
    {.name = "report_links_to_input", .outcome = Outcome::kRefused,
     .link = {"Rezolv.txt", "CUBE_IN.TXT", false}},
    {.name = "log_is_hard_link_of_input", .outcome = Outcome::kRefused,
     .link = {"QARO.TMP", "CUBE_IN.TXT", true}},
    {.name = "page_links_to_input", .outcome = Outcome::kRefused,
     .link = {"Rezolv.htm", "CUBE_IN.TXT", false}},
    {.name = "log_links_to_page", .outcome = Outcome::kRefused,
     .link = {"QARO.TMP", "Rezolv.htm", false}},
};

// What an output that a link points to holds before the run.
constexpr char kOldOutput[] = "left from an earlier run\r\n";

bool IsHead(const std::string& part, const std::string& whole) {
  return whole.compare(0, part.size(), part) == 0;
}

void MakeLink(const std::string& dir, const Link& link) {
  const std::string path = dir + "/" + link.name;
  if (std::string(link.target) != "CUBE_IN.TXT") WriteFile(dir + "/" + link.target, kOldOutput);
  int made = link.hard ? ::link((dir + "/" + link.target).c_str(), path.c_str())
                       : symlink(link.target, path.c_str());
  ASSERT_EQ(made, 0) << path << ": " << errno;
}

CaseRun MakeRun(const Setup& setup, const std::string& cube, const Expected& normal) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(cube);
  run.limits.closed_descriptors = setup.closed;
  run.limits.stdout_reader_gone = setup.reader_gone;
  run.limits.file_size = setup.file_size;
  run.processes = setup.processes;
  Expected expected = normal;
  switch (setup.outcome) {
    case Outcome::kNormal:
      // A run that waited long for the others may say so.
      expected.errors_allowed = std::string(test::kWaitNotice) + expected.errors;
      break;
    case Outcome::kConsoleLost:
      expected.console = "";
      if (setup.closed.count(2) != 0) expected.errors.clear();
      break;
    case Outcome::kCutAtSizeLimit:
      expected.exit_code = 1;
      expected.console.reset();
      // A file fails before any stop of the solver, so no reason is given.
      expected.errors.clear();
      run.left_alone.insert(std::begin(kOutputs), std::end(kOutputs));
      break;
    case Outcome::kRefused:
      expected.exit_code = 1;
      expected.console = test::SameFileLine(setup.link.name, setup.link.target);
      expected.errors.clear();
      expected.files.clear();
      run.left_alone = {setup.link.name, setup.link.target};
      run.prepare = [link = setup.link](const std::string& dir) { MakeLink(dir, link); };
      break;
  }
  run.expected = expected;
  return run;
}

// The run stopped at the first write past the limit: one file holds exactly
// the limit's bytes of its normal self, the others are heads of theirs, and
// the console is a head of the normal one and then the failure's line.
void CheckCutAtLimit(const CaseOutcome& outcome, const Expected& normal, size_t limit) {
  std::string at_limit;
  for (const char* name : kOutputs) {
    const std::string path = outcome.dir->File(name);
    if (access(path.c_str(), F_OK) != 0) continue;
    const std::string bytes = ReadFile(path);
    auto whole = normal.files.find(name);
    ASSERT_NE(whole, normal.files.end()) << name << " must not be created";
    EXPECT_TRUE(IsHead(bytes, whole->second))
        << name << ": " << FirstDifference(whole->second, bytes);
    if (bytes.size() == limit && whole->second.size() > limit) {
      EXPECT_EQ(at_limit, "") << "both " << at_limit << " and " << name << " are at the limit";
      at_limit = name;
    }
  }
  ASSERT_NE(at_limit, "") << "no file is at the limit";
  const std::string line = test::FileFailureLine(at_limit, "scris", EFBIG);
  const std::string& console = outcome.run.console;
  ASSERT_GE(console.size(), line.size()) << console;
  EXPECT_EQ(console.substr(console.size() - line.size()), line);
  EXPECT_TRUE(IsHead(console.substr(0, console.size() - line.size()), *normal.console))
      << console;
}

// The links are as the test made them, and an output they point to keeps
// its old bytes.
void CheckLinkKept(const CaseOutcome& outcome, const Link& link) {
  const std::string path = outcome.dir->File(link.name);
  const std::string target = outcome.dir->File(link.target);
  if (link.hard) {
    struct stat of_link, of_target;
    ASSERT_EQ(stat(path.c_str(), &of_link), 0) << path;
    ASSERT_EQ(stat(target.c_str(), &of_target), 0) << target;
    EXPECT_EQ(of_link.st_ino, of_target.st_ino) << link.name << " is no longer a hard link";
  } else {
    char read[PATH_MAX];
    ssize_t length = readlink(path.c_str(), read, sizeof read);
    EXPECT_EQ(length < 0 ? "(no link)" : std::string(read, static_cast<size_t>(length)),
              link.target);
  }
  if (std::string(link.target) != "CUBE_IN.TXT") {
    EXPECT_EQ(ReadFile(target), kOldOutput);
  }
}

class HostileTest : public testing::TestWithParam<std::tuple<Setup, const char*>> {};

TEST_P(HostileTest, LeavesWhatANormalRunLeaves) {
  const auto& [setup, cube] = GetParam();
  const Expected normal = ExpectedOf(CaseDir(cube));
  CaseOutcome outcome = RunCase(MakeRun(setup, cube, normal));
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  if (setup.outcome == Outcome::kCutAtSizeLimit) CheckCutAtLimit(outcome, normal, setup.file_size);
  if (setup.outcome == Outcome::kRefused) CheckLinkKept(outcome, setup.link);
}

INSTANTIATE_TEST_SUITE_P(
    Setups, HostileTest, testing::Combine(testing::ValuesIn(kSetups), testing::ValuesIn(kCubes)),
    [](const testing::TestParamInfo<std::tuple<Setup, const char*>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
}  // namespace qaro::e2e
