// A run that finds another run of its folder at work waits for it, and while
// it waits it shows what it holds: it must wait asleep, not looking again
// and again at full speed, and it must hold the three standard descriptors
// and its lock on the folder, nothing more, also when it was started with
// standard input closed. Once the other run is done it leaves the files of
// a normal run.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"
#include "tests/support/output_texts.h"

namespace qaro::e2e {
namespace {

// The descriptors of process pid, each with what it is open on.
std::map<int, std::string> OpenDescriptors(pid_t pid) {
  std::map<int, std::string> open;
  const std::string dir = "/proc/" + std::to_string(pid) + "/fd";
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return open;
  while (dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    char target[PATH_MAX];
    ssize_t length = readlink((dir + "/" + name).c_str(), target, sizeof target);
    open[std::stoi(name)] =
        length < 0 ? "(gone)" : std::string(target, static_cast<size_t>(length));
  }
  closedir(listing);
  return open;
}

bool Holds(const std::map<int, std::string>& open, const std::string& path) {
  for (const auto& [fd, target] : open) {
    if (target == path) return true;
  }
  return false;
}

// True once process pid runs the program: before that it is this test's
// fork, holding this test's descriptors.
bool RunsTheProgram(pid_t pid) {
  char exe[PATH_MAX], binary[PATH_MAX];
  ssize_t length = readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), exe, sizeof exe);
  return length > 0 && realpath(QARO_BINARY, binary) != nullptr &&
         std::string(exe, static_cast<size_t>(length)) == binary;
}

std::string Listed(const std::map<int, std::string>& open) {
  std::string text;
  for (const auto& [fd, target] : open) text += std::to_string(fd) + " -> " + target + "\n";
  return text;
}

// What one run waiting behind another leaves, and what it held while it
// waited.
struct WaitedRun {
  CaseOutcome outcome;
  std::string folder;  // the run's folder as the system names it
  std::map<int, std::string> held;
  bool reached_lock = false;
};

// Runs the solvable case with standard input closed while another run holds
// the lock, looks at the run's descriptors once it has waited for wait
// after opening the folder for its lock, and then lets it go on.
WaitedRun WaitBehindAnotherRun(std::chrono::milliseconds wait) {
  WaitedRun waited;
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir("one_turn_r");
  run.limits.closed_descriptors = {0};
  Expected expected = ExpectedOf(run.case_dir);
  // A slow start may keep it waiting past its patience.
  expected.errors_allowed = std::string(test::kWaitNotice) + *expected.errors;
  run.expected = expected;

  int other_run = -1;
  run.prepare = [&](const std::string& dir) {
    char real[PATH_MAX];
    ASSERT_NE(realpath(dir.c_str(), real), nullptr);
    waited.folder = real;
    other_run = open(real, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other_run, LOCK_EX), 0);
  };
  run.while_running = [&](pid_t pid) {
    // The run opens the folder for its lock before any file.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(waited.reached_lock =
                 RunsTheProgram(pid) && Holds(OpenDescriptors(pid), waited.folder)) &&
           std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(wait);
    waited.held = OpenDescriptors(pid);
    close(other_run);
  };
  waited.outcome = RunCase(run);
  return waited;
}

TEST(WaitingRun, HoldsOnlyTheStandardDescriptorsAndItsLock) {
  // Everything the run sets up comes before it takes its lock.
  WaitedRun waited = WaitBehindAnotherRun(std::chrono::milliseconds(0));
  EXPECT_TRUE(waited.outcome.problems.empty()) << Describe(waited.outcome.problems);
  ASSERT_TRUE(waited.reached_lock);
  std::map<int, std::string>& held = waited.held;
  EXPECT_EQ(held.size(), 4u) << Listed(held);
  EXPECT_EQ(held[0], "/dev/null") << Listed(held);
  EXPECT_TRUE(held[1].starts_with("pipe:")) << Listed(held);
  EXPECT_TRUE(held[2].starts_with("pipe:")) << Listed(held);
  int on_folder = 0;
  for (const auto& [fd, target] : held) on_folder += target == waited.folder;
  EXPECT_EQ(on_folder, 1) << Listed(held);
}

TEST(WaitingRun, SleepsWhileItWaits) {
  WaitedRun waited = WaitBehindAnotherRun(std::chrono::milliseconds(300));
  EXPECT_TRUE(waited.outcome.problems.empty()) << Describe(waited.outcome.problems);
  ASSERT_TRUE(waited.reached_lock);
  // Far below the time it waited: a run that looks again at full speed
  // spends about all of it.
  const RunResult& run = waited.outcome.run;
  EXPECT_LT(run.cpu_seconds, 0.2 * run.seconds)
      << run.cpu_seconds << " s of CPU in " << run.seconds << " s";
}

}  // namespace
}  // namespace qaro::e2e
