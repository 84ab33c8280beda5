// Inputs no editor would write: an empty file, NUL bytes, bytes of 128 and
// more, and files of 50 MB. Every byte of a net cell is a colour or a frame
// cell as it stands, so it must come back unchanged in the pictures and
// give the applet code g; and the reader must stream the file, so a huge
// one costs neither time nor memory.
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"

namespace qaro::e2e {
namespace {

// The odd-input case directories run as the whole-run cases do
// (e2e_test.cpp); this file adds the inputs too big to keep as fixtures.
constexpr size_t kBigSize = 50u << 20;

struct BigInput {
  const char* name;
  // The case whose expected files the run must leave.
  const char* expected_case;
  // The case's own input stands first; then filler until kBigSize.
  const char* filler;
};

void PrintTo(const BigInput& param, std::ostream* out) { *out << param.name; }

const BigInput kBigInputs[] = {
    // Its input again and again: LF line ends and no CR anywhere, so the
    // skip after row 1 runs through all 50 MB and rows 2 to 9 are Ctrl-Z.
    {"lf_line_ends_repeated", "lf_line_ends", nullptr},
    // One line of 50 MB after the ninth: never needed, never to be read
    // into memory.
    {"solved_then_one_long_line", "solved", "x"},
};

// Writes the file in pieces, so that the test process stays small.
void WriteBigInput(const std::string& path, const std::string& head,
                   const std::string& filler) {
  std::string piece;
  while (piece.size() < (1u << 20)) piece += filler;
  std::ofstream out(path, std::ios::binary);
  out << head;
  for (size_t size = head.size(); size < kBigSize; size += piece.size()) out << piece;
  ASSERT_TRUE(out.flush()) << path;
}

class BigInputTest : public testing::TestWithParam<BigInput> {};

TEST_P(BigInputTest, FinishesQuicklyInBoundedMemory) {
  const BigInput& big = GetParam();
  const std::string head = ReadFile(CaseDir(big.expected_case) + "/CUBE_IN.TXT");
  TempDir source;
  const std::string input = source.File("CUBE_IN.TXT");
  WriteBigInput(input, head, big.filler != nullptr ? big.filler : head);
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(big.expected_case);
  run.input_from = input;
  run.limits.timeout_seconds = 60;
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  EXPECT_LT(outcome.run.seconds, 5.0);
  // The child's peak counts the pages it shared with this process before
  // exec, so this process's own size is given alongside.
  struct rusage self = {};
  getrusage(RUSAGE_SELF, &self);
  EXPECT_LT(outcome.run.max_rss_kb, 64 * 1024)
      << "peak of the run in kB; this test process: " << self.ru_maxrss << " kB";
}

INSTANTIATE_TEST_SUITE_P(FiftyMegabytes, BigInputTest, testing::ValuesIn(kBigInputs),
                         [](const testing::TestParamInfo<BigInput>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qaro::e2e
