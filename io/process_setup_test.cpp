// The process set-up, each case in a child process of its own, since it
// changes descriptors and signals for good: closed standard descriptors end
// up on /dev/null and open ones stay as they were, and the two write
// signals no longer end the process.
#include "io/process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace qaro {
namespace {

struct Closing {
  const char* name;
  std::set<int> closed;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

const Closing kClosings[] = {
    {"none", {}},
    {"stdout", {1}},
    {"stdin_and_stderr", {0, 2}},
    {"all_three", {0, 1, 2}},
};

bool IsNullDevice(const struct stat& st, const struct stat& null) {
  return S_ISCHR(st.st_mode) && st.st_rdev == null.st_rdev;
}

// The child's exit code: 0 when every standard descriptor is as it must be.
int SetUpAndCheck(const std::set<int>& closed) {
  struct stat null, before[3], after[3];
  if (stat("/dev/null", &null) != 0) return 2;
  // All three start on /dev/zero, so that an open one swapped for /dev/null
  // shows.
  int keep = open("/dev/zero", O_RDONLY);
  for (int fd = 0; fd <= 2; ++fd) {
    if (dup2(keep, fd) < 0 || fstat(fd, &before[fd]) != 0) return 3;
  }
  for (int fd : closed) close(fd);
  close(keep);
  // Which descriptors above the standard three are open: the set-up must
  // open none of them, whatever errno an earlier call left behind.
  std::set<int> others_before, others_after;
  for (int fd = 3; fd < 64; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) others_before.insert(fd);
  }
  if (!OpenClosedStandardDescriptors().ok()) return 4;
  for (int fd = 3; fd < 64; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) others_after.insert(fd);
  }
  if (others_after != others_before) return 30;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fstat(fd, &after[fd]) != 0) return 5;
    bool want_null = closed.count(fd) != 0;
    if (want_null != IsNullDevice(after[fd], null)) return 10 + fd;
    if (!want_null && after[fd].st_rdev != before[fd].st_rdev) return 20 + fd;
  }
  return 0;
}

class OpenClosedStandardDescriptorsTest : public testing::TestWithParam<Closing> {};

TEST_P(OpenClosedStandardDescriptorsTest, PutsOnlyClosedOnesOnDevNull) {
  const std::set<int> closed = GetParam().closed;
  EXPECT_EXIT(_exit(SetUpAndCheck(closed)), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Closings, OpenClosedStandardDescriptorsTest,
                         testing::ValuesIn(kClosings),
                         [](const testing::TestParamInfo<Closing>& info) {
                           return std::string(info.param.name);
                         });

TEST(IgnoreWriteSignals, NeitherSignalEndsTheProcess) {
  EXPECT_EXIT(
      {
        IgnoreWriteSignals();
        raise(SIGPIPE);
        raise(SIGXFSZ);
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qaro
