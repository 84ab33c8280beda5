// Failed file operations: the run must stop at the failing operation with
// one console line naming the file, the operation and the error number,
// exit non-zero, write nothing more, and leave what it had written as it
// was. Each case of the file-failure kind holds the exact files the failed
// run must leave: the heads of the files of a whole run, cut where the run
// stopped, every open file holding all the run had given it; under a size
// limit, each cut at the limit.
//
// The failures are made with a directory in place of a file (EISDIR), a
// link to /dev/full (ENOSPC on the first write) and a limit on file size
// (EFBIG at an exact byte; the write that reaches the limit is cut short
// first, so a short write taken for success loses data and shows here).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"

namespace qaro::e2e {
namespace {

void MakeDirectory(const std::string& path) {
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path << ": " << errno;
}

void LinkToFullDevice(const std::string& path) {
  ASSERT_EQ(symlink("/dev/full", path.c_str()), 0) << path << ": " << errno;
}

bool IsEmptyDirectory(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  DIR* listing = opendir(path.c_str());
  if (listing == nullptr) return false;
  int entries = 0;
  while (readdir(listing) != nullptr) ++entries;
  closedir(listing);
  return entries == 2;  // "." and ".."
}

CaseRun MakeRun(const E2eCase& io) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(io.name);
  const std::string file = io.file;
  switch (io.obstacle) {
    case Obstacle::kNone:
      break;
    case Obstacle::kDirectory:
      run.prepare = [file](const std::string& dir) { MakeDirectory(dir + "/" + file); };
      run.left_alone = {file};
      break;
    case Obstacle::kFullDevice:
      run.prepare = [file](const std::string& dir) { LinkToFullDevice(dir + "/" + file); };
      run.left_alone = {file};
      break;
    case Obstacle::kSizeLimit: {
      const std::size_t limit = ExpectedBytes(run.case_dir + "/expected/" + file).size();
      run.limits.file_size = limit;
      // No file outgrows the limit: an expected file is what the run hands
      // on, and the limit keeps its head, wherever the page settings put it.
      Expected expected = ExpectedOf(run.case_dir);
      for (auto& [name, bytes] : expected.files) {
        if (bytes.size() > limit) bytes.resize(limit);
      }
      run.expected = expected;
      break;
    }
  }
  return run;
}

class FileFailureTest : public testing::TestWithParam<E2eCase> {};

TEST_P(FileFailureTest, StopsAtTheFailureAndKeepsWhatWasWritten) {
  const E2eCase& io = GetParam();
  CaseOutcome outcome = RunCase(MakeRun(io));
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  const std::string obstacle = outcome.dir->File(io.file);
  if (io.obstacle == Obstacle::kDirectory) {
    EXPECT_TRUE(IsEmptyDirectory(obstacle)) << io.file << " is no longer an empty directory";
  }
  if (io.obstacle == Obstacle::kFullDevice) {
    EXPECT_EQ(LinkTarget(obstacle), "/dev/full");
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FileFailureTest,
                         testing::ValuesIn(CasesOf(CaseKind::kFileFailure)),
                         [](const testing::TestParamInfo<E2eCase>& info) {
                           return std::string(info.param.name);
                         });

// A log that reads back without end (a link to /dev/zero) must not make the
// move-list copy run on: the solved cube makes no turn, so its page is the
// solved page, and the run ends.
TEST(LogReadBack, ALogOnAnEndlessDeviceAddsNothingToThePage) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir("solved");
  run.prepare = [](const std::string& dir) {
    ASSERT_EQ(symlink("/dev/zero", (dir + "/QARO.TMP").c_str()), 0) << errno;
  };
  run.left_alone = {"QARO.TMP"};
  run.limits.timeout_seconds = 10;
  run.limits.file_size = 1 << 20;
  CaseOutcome outcome = RunCase(run);
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  EXPECT_EQ(LinkTarget(outcome.dir->File("QARO.TMP")), "/dev/zero");
}

}  // namespace
}  // namespace qaro::e2e
