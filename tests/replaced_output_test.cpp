// qaro-net -o against what a hostile folder holds and what may stop it half
// way: links that never end, another user's file, the longest names a
// folder takes, a signal from the terminal while the fresh file is written,
// and fresh files that a killed run left. In each the named file holds its
// old net or the new one, whole, with its owner, group and mode, and the
// folder shows a person (ls) nothing but the names it held before.
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"
#include "tests/support/output_texts.h"

namespace qaro::e2e {
namespace {

constexpr char kOldText[] = "the net before\r\n";

RunResult NetTo(const std::string& dir, const std::string& name,
                std::optional<uid_t> user = std::nullopt) {
  RunLimits limits;
  limits.timeout_seconds = 5;
  limits.arguments = {"R", "-o", name};
  limits.user = user;
  return RunQaro(QARO_NET_BINARY, dir, limits);
}

std::string NetOfR() {
  TempDir dir;
  RunLimits limits;
  limits.arguments = {"R"};
  const RunResult run = RunQaro(QARO_NET_BINARY, dir.path(), limits);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  return run.console;
}

// What ls shows of the folder: the names that do not start with a dot.
std::string Shown(const std::string& dir) {
  std::string shown;
  FILE* ls = popen(("ls -1 '" + dir + "'").c_str(), "r");
  if (ls == nullptr) return "(ls failed)";
  char buffer[4096];
  while (size_t got = fread(buffer, 1, sizeof buffer, ls)) shown.append(buffer, got);
  pclose(ls);
  return shown;
}

// Links whose end the system never reaches are refused as the shell's >
// refuses them (ELOOP), and every link stays as it was.
TEST(ReplacedOutputTest, LinksThatNeverEndAreRefusedAndKept) {
  std::vector<std::pair<std::string, std::string>> chain;
  for (int i = 0; i < 45; ++i) {
    chain.push_back({"l" + std::to_string(i), "l" + std::to_string(i + 1)});
  }
  chain.push_back({"l45", "net.txt"});
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
  } kCases[] = {
      {"a loop of two", {{"a", "b"}, {"b", "a"}}},
      {"a link to itself", {{"a", "a"}}},
      {"a chain of 45 to a file", chain},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("net.txt"), kOldText);
    std::set<std::string> names = {"net.txt"};
    for (const auto& [name, target] : c.links) {
      ASSERT_EQ(symlink(target.c_str(), dir.File(name).c_str()), 0) << errno;
      names.insert(name);
    }
    const std::string named = c.links.front().first;
    const RunResult run = NetTo(dir.path(), named);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.errors, test::FileFailureLine(named, "creat", ELOOP));
    EXPECT_EQ(Listing(dir.path()), names);
    for (const auto& [name, target] : c.links) {
      EXPECT_EQ(LinkTarget(dir.File(name)), target) << name;
    }
    EXPECT_EQ(ReadFile(dir.File("net.txt")), kOldText);
  }
}

// Rewriting another user's file keeps it that user's; a user who may not
// give a file back to its owner leaves it as it was.
TEST(ReplacedOutputTest, OwnerAndGroupAreKeptOrTheFileIsLeftAlone) {
  if (const std::string why = WhyNotAsUser(kOtherUser); !why.empty()) GTEST_SKIP() << why;
  {
    SCOPED_TRACE("root rewrites another user's file");
    TempDir dir;
    WriteFile(dir.File("CUBE_IN.TXT"), kOldText);
    ASSERT_EQ(chown(dir.File("CUBE_IN.TXT").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod(dir.File("CUBE_IN.TXT").c_str(), 0640), 0);
    const RunResult run = NetTo(dir.path(), "CUBE_IN.TXT");
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    struct stat st;
    ASSERT_EQ(stat(dir.File("CUBE_IN.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOtherUser);
    EXPECT_EQ(st.st_gid, kOtherUser);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(dir.File("CUBE_IN.TXT")), NetOfR());
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"CUBE_IN.TXT"});
  }
  {
    SCOPED_TRACE("a user rewrites root's file that it may write");
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    WriteFile(dir.File("CUBE_IN.TXT"), kOldText);
    ASSERT_EQ(chmod(dir.File("CUBE_IN.TXT").c_str(), 0666), 0);
    const RunResult run = NetTo(dir.path(), "CUBE_IN.TXT", kOtherUser);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.errors, test::FileFailureLine("CUBE_IN.TXT", "inlocuit", EPERM));
    struct stat st;
    ASSERT_EQ(stat(dir.File("CUBE_IN.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(ReadFile(dir.File("CUBE_IN.TXT")), kOldText);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"CUBE_IN.TXT"});
  }
}

// A name of 255 bytes, the longest a folder holds, ASCII or two bytes a
// letter, is written like any other.
TEST(ReplacedOutputTest, TheLongestNamesAreWritten) {
  std::string romanian;
  while (romanian.size() + 2 <= 255) romanian += "\xC4\x83";  // ă
  romanian += "x";
  for (const std::string& name : {std::string(248, 'n'), std::string(255, 'n'), romanian}) {
    SCOPED_TRACE(name.size());
    TempDir dir;
    WriteFile(dir.File(name), kOldText);
    const RunResult run = NetTo(dir.path(), name);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(ReadFile(dir.File(name)), NetOfR());
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{name});
  }
}

// Fresh files that a killed run left beside the file are removed by the
// next run once they are over an hour old; a younger one, which may be a
// run at work, and names of another pattern stay.
TEST(ReplacedOutputTest, StaleFreshFilesOfAKilledRunAreRemoved) {
  TempDir dir;
  const std::set<std::string> kept = {".CUBE_IN.TXT.Ef34Gh", ".CUBE_IN.TXT.Ab12C",
                                      ".Rezolv.txt.Ab12Cd", "CUBE_IN.TXT.Ab12Cd"};
  const std::string stale = ".CUBE_IN.TXT.Ab12Cd";
  for (const std::string& name : kept) WriteFile(dir.File(name), "left\r\n");
  WriteFile(dir.File(stale), "left\r\n");
  const time_t now = time(nullptr);
  for (const std::string& name : kept) {
    const time_t age = name == ".CUBE_IN.TXT.Ef34Gh" ? 3600 - 120 : 7200;
    struct timespec times[2] = {{now - age, 0}, {now - age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.File(name).c_str(), times, 0), 0);
  }
  struct timespec old[2] = {{now - 3600 - 120, 0}, {now - 3600 - 120, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, dir.File(stale).c_str(), old, 0), 0);
  const RunResult run = NetTo(dir.path(), "CUBE_IN.TXT");
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  std::set<std::string> expected = kept;
  expected.insert("CUBE_IN.TXT");
  EXPECT_EQ(Listing(dir.path()), expected);
}

// A FIFO named with -o is written in place and waits for its reader, as
// the shell's > does: the reader may start after the program.
TEST(ReplacedOutputTest, AFifoWaitsForAReaderThatComesLater) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("net.fifo").c_str(), 0600), 0) << errno;
  std::string read;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    read = ReadFile(dir.File("net.fifo"));
  });
  const RunResult run = NetTo(dir.path(), "net.fifo");
  reader.join();
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(read, NetOfR());
  EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"net.fifo"});
}

#if defined(__x86_64__)

// Where the traced run is stopped: at the entry of the first call of one of
// these system calls once the fresh file is there (a sanitizer's runtime
// makes calls of its own before).
struct StopAt {
  const char* what;
  std::vector<long> calls;
};

// Starts qaro-net -o name in dir under ptrace, stops it at the entry of the
// first call of stop.calls while dir holds more than the file, and returns
// its process id, stopped; -1 when it ended first.
pid_t StartStopped(const std::string& dir, const std::string& name, const StopAt& stop) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (chdir(dir.c_str()) != 0 || null < 0) _exit(126);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    const char* argv[] = {QARO_NET_BINARY, "R", "-o", name.c_str(), nullptr};
    execv(QARO_NET_BINARY, const_cast<char**>(argv));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  bool entering = true;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) != 0) return -1;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return -1;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;  // exec's own stop
    struct user_regs_struct regs;
    ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
    const long call = static_cast<long>(regs.orig_rax);
    if (entering && Listing(dir).size() > 1) {
      for (long wanted : stop.calls) {
        if (call == wanted) return pid;
      }
    }
    entering = !entering;
  }
}

// SIGINT, SIGTERM or SIGHUP while the fresh file is written, flushed or put
// in place: the process ends by the signal, the fresh file goes with it, and
// the named file holds its old net, or the new one once the rename began.
// While it waits, a person listing the folder sees only the named file.
TEST(ReplacedOutputTest, AnEndingSignalLeavesNoFreshFile) {
  std::string long_name;
  while (long_name.size() + 2 <= 255) long_name += "\xC4\x83";
  const StopAt kWrite = {"writing", {SYS_write}};
  const StopAt kFlush = {"flushing", {SYS_fsync}};
  const StopAt kRename = {"renaming", {SYS_rename, SYS_renameat, SYS_renameat2}};
  const struct {
    int signal_number;
    StopAt stop;
    std::string name;
    bool replaced;
  } kCases[] = {
      {SIGINT, kWrite, "CUBE_IN.TXT", false},
      {SIGTERM, kFlush, "CUBE_IN.TXT", false},
      {SIGHUP, kFlush, long_name, false},
      {SIGTERM, kRename, "CUBE_IN.TXT", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(strsignal(c.signal_number)) + " while " + c.stop.what);
    TempDir dir;
    WriteFile(dir.File(c.name), kOldText);
    const pid_t pid = StartStopped(dir.path(), c.name, c.stop);
    ASSERT_GT(pid, 0) << "the run ended before it was stopped";
    EXPECT_EQ(Shown(dir.path()), c.name + "\n") << "the fresh file is visible";
    const std::set<std::string> now = Listing(dir.path());
    EXPECT_EQ(now.size(), 2u);
    for (const std::string& entry : now) {
      if (entry == c.name) continue;
      // Hidden, named after the file, cut where a letter starts.
      EXPECT_EQ(entry.front(), '.');
      EXPECT_LE(entry.size(), 255u);
      const size_t dot = entry.rfind('.');
      ASSERT_NE(dot, std::string::npos);
      const std::string kept = entry.substr(1, dot - 1);
      EXPECT_EQ(c.name.compare(0, kept.size(), kept), 0) << entry;
      if (kept.size() < c.name.size()) {
        EXPECT_NE(static_cast<unsigned char>(c.name[kept.size()]) & 0xC0, 0x80u)
            << "a letter cut in two";
      }
    }
    kill(pid, c.signal_number);
    ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number) << status;
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{c.name});
    EXPECT_EQ(ReadFile(dir.File(c.name)), c.replaced ? NetOfR() : std::string(kOldText));
  }
}

#endif  // __x86_64__

}  // namespace
}  // namespace qaro::e2e
