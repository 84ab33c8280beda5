#include "tests/support/e2e_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "tests/support/page_settings.h"

namespace qaro::e2e {
namespace {

using Clock = std::chrono::steady_clock;

const char* const kOutputNames[] = {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"};
const char kInputName[] = "CUBE_IN.TXT";
// The input gets this mtime before each run, so that any write to it, even
// within the same second, shows.
constexpr time_t kInputTime = 1000000000;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

int OpenOrFail(const std::string& path, int flags) {
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot open " + path);
  return fd;
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t done = write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) Fail("cannot write " + path);
    bytes.remove_prefix(static_cast<size_t>(done));
  }
}

// Reads up to size bytes, fewer only at the end of the file.
size_t ReadChunk(int fd, char* buffer, size_t size, const std::string& path) {
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read " + path);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

void CopyFile(const std::string& from, const std::string& to) {
  int in = OpenOrFail(from, O_RDONLY);
  int out = OpenOrFail(to, O_WRONLY | O_CREAT | O_TRUNC);
  char buffer[1 << 16];
  while (size_t got = ReadChunk(in, buffer, sizeof buffer, from)) {
    WriteAll(out, std::string_view(buffer, got), to);
  }
  close(in);
  if (close(out) != 0) Fail("cannot close " + to);
}

// Compares in chunks, so that big inputs never sit in memory.
bool SameContent(const std::string& a, const std::string& b) {
  int fa = OpenOrFail(a, O_RDONLY);
  int fb = OpenOrFail(b, O_RDONLY);
  std::vector<char> left(1 << 16), right(1 << 16);
  bool same = true;
  while (same) {
    size_t got_a = ReadChunk(fa, left.data(), left.size(), a);
    size_t got_b = ReadChunk(fb, right.data(), right.size(), b);
    same = got_a == got_b && std::memcmp(left.data(), right.data(), got_a) == 0;
    if (got_a == 0) break;
  }
  close(fa);
  close(fb);
  return same;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

std::string Escape(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\\' || c == '"') out += std::string("\\") + static_cast<char>(c);
    else if (c >= 0x20 && c < 0x7f) out += static_cast<char>(c);
    else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out + "\"";
}

// The line that starts at start, line end included, at most 200 bytes.
std::string LineFrom(std::string_view text, size_t start) {
  if (start >= text.size()) return "(end of file)";
  size_t end = text.find('\n', start);
  size_t length = (end == std::string_view::npos ? text.size() : end + 1) - start;
  return Escape(text.substr(start, std::min<size_t>(length, 200)));
}

[[noreturn]] void StartChild(const std::string& binary, const std::string& dir,
                             const RunLimits& limits, int out, int err) {
  // Only its copy as standard input reaches the program.
  int in = open(limits.standard_input.empty() ? "/dev/null" : limits.standard_input.c_str(),
                O_RDONLY | O_CLOEXEC);
  if (chdir(dir.c_str()) != 0 || in < 0) _exit(126);
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  if (!limits.stdout_file.empty()) {
    int file = open(limits.stdout_file.c_str(), O_WRONLY);
    if (file < 0 || dup2(file, STDOUT_FILENO) < 0) _exit(126);
    close(file);
  }
  dup2(err, STDERR_FILENO);
  if (limits.stderr_file == limits.stdout_file && !limits.stderr_file.empty()) {
    dup2(STDOUT_FILENO, STDERR_FILENO);
  } else if (!limits.stderr_file.empty()) {
    int file = open(limits.stderr_file.c_str(), O_WRONLY);
    if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(126);
    close(file);
  }
  for (int fd : limits.closed_descriptors) close(fd);
  // Whatever this process was given besides, the program starts with only
  // the descriptors the limits name.
  close_range(3, ~0U, 0);
  if (limits.file_size != RLIM_INFINITY) {
    struct rlimit limit = {limits.file_size, limits.file_size};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  if (limits.stack_size != RLIM_INFINITY) {
    struct rlimit limit = {limits.stack_size, limits.stack_size};
    if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(126);
  }
  if (limits.umask) umask(*limits.umask);
  if (limits.user) {
    const gid_t group = static_cast<gid_t>(*limits.user);
    if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 ||
        setresuid(*limits.user, *limits.user, *limits.user) != 0) {
      _exit(126);
    }
  }
  // Whatever this test process does with them, the program must meet both
  // signals as a shell leaves them and deal with them itself.
  struct sigaction by_default = {};
  by_default.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &by_default, nullptr);
  sigaction(SIGXFSZ, &by_default, nullptr);
  std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
  for (const std::string& argument : limits.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  if (limits.empty_environment) {
    char* no_variables[] = {nullptr};
    execve(binary.c_str(), argv.data(), no_variables);
  } else {
    execv(binary.c_str(), argv.data());
  }
  _exit(127);
}

// A program that has been started and not yet reaped.
struct Started {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
  Clock::time_point start;
  Clock::time_point deadline;
};

Started Start(const std::string& binary, const std::string& dir,
              const RunLimits& limits) {
  if (access(binary.c_str(), X_OK) != 0) Fail("no qaro program at " + binary);
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) Fail("pipe2");
  // The program's own end of the console: the captured pipe, or one whose
  // reader is gone before the program writes; the captured pipe then only
  // ends when the program does.
  int console[2] = {-1, out[1]};
  if (limits.stdout_reader_gone) {
    if (pipe2(console, O_CLOEXEC) != 0) Fail("pipe2");
    close(console[0]);
  }
  Started started;
  started.start = Clock::now();
  started.deadline = started.start + std::chrono::seconds(limits.timeout_seconds);
  started.pid = fork();
  if (started.pid < 0) Fail("fork");
  if (started.pid == 0) StartChild(binary, dir, limits, console[1], err[1]);
  if (console[1] != out[1]) close(console[1]);
  close(out[1]);
  close(err[1]);
  started.out = out[0];
  started.err = err[0];
  return started;
}

// Reads both pipes to their end; false when the deadline came first.
bool Collect(int out, int err, Clock::time_point deadline, RunResult& result) {
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&result.console, &result.errors};
  int open_pipes = 2;
  while (open_pipes > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (poll(fds, 2, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      Fail("poll");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  return true;
}

// Waits for the child; kills it when the deadline has come.
void Reap(pid_t pid, Clock::time_point deadline, bool in_time,
          RunResult& result) {
  int status = 0;
  struct rusage usage = {};
  if (!in_time) kill(pid, SIGKILL);
  while (true) {
    pid_t done = wait4(pid, &status, in_time ? WNOHANG : 0, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) Fail("wait4");
    if (in_time && Clock::now() >= deadline) {
      in_time = false;
      kill(pid, SIGKILL);
    } else if (in_time) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  result.finished = in_time;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.max_rss_kb = usage.ru_maxrss;
  result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

RunResult Finish(const Started& started) {
  RunResult result;
  bool in_time = Collect(started.out, started.err, started.deadline, result);
  Reap(started.pid, started.deadline, in_time, result);
  for (int fd : {started.out, started.err}) close(fd);
  result.seconds = std::chrono::duration<double>(Clock::now() - started.start).count();
  return result;
}

void CheckEnd(const Expected& expected, const RunResult& run,
              const RunLimits& limits, std::vector<std::string>& problems) {
  if (!run.finished) {
    problems.push_back("the run did not end within " +
                       std::to_string(limits.timeout_seconds) + " s");
  }
  if (run.signal != 0) {
    problems.push_back("the run was ended by signal " + std::to_string(run.signal));
  }
  if (run.exit_code != expected.exit_code) {
    problems.push_back("exit code " + std::to_string(run.exit_code) +
                       ", expected " + std::to_string(expected.exit_code));
  }
  if (expected.console) {
    std::string console = FirstDifference(*expected.console, run.console);
    if (!console.empty()) problems.push_back("console: " + console);
  }
  if (expected.errors &&
      (expected.errors_allowed.empty() || run.errors != expected.errors_allowed)) {
    const std::string errors = FirstDifference(*expected.errors, run.errors);
    if (!errors.empty()) problems.push_back("standard error: " + errors);
  }
}

void CheckOutputs(const Expected& expected, const std::string& dir,
                  const std::set<std::string>& left_alone,
                  std::vector<std::string>& problems) {
  for (const char* name : kOutputNames) {
    if (left_alone.count(name) != 0) continue;
    auto want = expected.files.find(name);
    std::string got = dir + "/" + name;
    struct stat st;
    bool have = lstat(got.c_str(), &st) == 0;
    if (want == expected.files.end()) {
      if (have) problems.push_back(std::string(name) + " must not be created");
    } else if (!have) {
      problems.push_back(std::string(name) + " was not created");
    } else if (!S_ISREG(st.st_mode)) {
      problems.push_back(std::string(name) + " is not a regular file");
    } else {
      std::string diff = FirstDifference(want->second, ReadFile(got));
      if (!diff.empty()) problems.push_back(std::string(name) + ": " + diff);
    }
  }
}

void CheckListing(const std::string& dir, const std::set<std::string>& left_alone,
                  bool has_input, std::vector<std::string>& problems) {
  std::set<std::string> allowed(left_alone);
  allowed.insert(std::begin(kOutputNames), std::end(kOutputNames));
  if (has_input) allowed.insert(kInputName);
  for (const std::string& name : Listing(dir)) {
    if (allowed.count(name) == 0) {
      problems.push_back("unexpected entry in the directory: " + Escape(name));
    }
  }
}

void SetInputTime(const std::string& path) {
  struct timespec times[2] = {{kInputTime, 0}, {kInputTime, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) Fail("cannot set times of " + path);
}

void CheckInput(const std::string& source, const std::string& path, bool rewritten,
                std::vector<std::string>& problems) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    problems.push_back("the input file is gone or no longer a regular file");
    return;
  }
  if (!rewritten && (st.st_mtim.tv_sec != kInputTime || st.st_mtim.tv_nsec != 0)) {
    problems.push_back("the input file's mtime changed");
  }
  if (!SameContent(source, path)) problems.push_back("the input file's bytes changed");
}

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                        "/qaro-e2e-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot create a directory in " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  nftw(
      path_.c_str(),
      [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); },
      16, FTW_DEPTH | FTW_PHYS);
}

std::string WhyNotAsUser(uid_t user) {
  if (geteuid() != 0) return "running as another user needs root";
  TempDir probe;
  if (chown(probe.path().c_str(), user, user) != 0) {
    return "user " + std::to_string(user) + " cannot own a file here: " + std::strerror(errno);
  }
  return "";
}

RunResult RunQaro(const std::string& binary, const std::string& dir,
                  const RunLimits& limits) {
  return Finish(Start(binary, dir, limits));
}

Expected ExpectedOf(const std::string& case_dir) {
  const std::string expected = case_dir + "/expected/";
  Expected want;
  want.exit_code = std::stoi(ReadFile(expected + "exit_code"));
  want.console = ReadFile(expected + "console");
  if (Exists(expected + "errors")) want.errors = ReadFile(expected + "errors");
  for (const char* name : kOutputNames) {
    if (Exists(expected + name)) want.files[name] = ExpectedBytes(expected + name);
  }
  return want;
}

CaseOutcome RunCase(const CaseRun& request) {
  CaseOutcome outcome;
  outcome.dir = std::make_shared<TempDir>();
  const std::string& dir = outcome.dir->path();
  std::string source = request.input_from.empty() ? request.case_dir + "/" + kInputName
                                               : request.input_from;
  bool has_input = Exists(source);
  if (!has_input && !request.input_from.empty()) Fail("no input at " + source);
  std::string input = outcome.dir->File(kInputName);
  if (request.input_fifo) {
    if (mkfifo(input.c_str(), 0600) != 0) Fail("cannot make the FIFO " + input);
  } else if (has_input) {
    CopyFile(source, input);
    SetInputTime(input);
  }
  if (request.prepare) request.prepare(dir);
  const Expected expected = request.expected ? *request.expected : ExpectedOf(request.case_dir);
  std::atomic<bool> done{false};
  std::thread alongside;
  if (request.alongside) alongside = std::thread(request.alongside, dir, std::cref(done));
  std::vector<Started> runs;
  for (int i = 0; i < request.processes; ++i) {
    runs.push_back(Start(request.binary, dir, request.limits));
    if (request.between && i + 1 < request.processes) request.between(dir, i + 1);
  }
  if (request.while_running) request.while_running(runs.front().pid);
  std::vector<RunResult> results;
  for (const Started& started : runs) results.push_back(Finish(started));
  done = true;
  if (alongside.joinable()) alongside.join();
  for (size_t i = 0; i < results.size(); ++i) {
    const RunResult& result = results[i];
    std::vector<std::string> problems;
    CheckEnd(expected, result, request.limits, problems);
    for (const std::string& problem : problems) {
      outcome.problems.push_back(runs.size() == 1 ? problem
                                                  : "run " + std::to_string(i + 1) + ": " + problem);
    }
    if (i == 0) outcome.run = result;
  }
  CheckOutputs(expected, dir, request.left_alone, outcome.problems);
  CheckListing(dir, request.left_alone, has_input, outcome.problems);
  struct stat st;
  if (request.input_fifo) {
    if (lstat(input.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) {
      outcome.problems.push_back("the input is no longer a FIFO");
    }
  } else if (has_input) {
    CheckInput(source, input, request.input_rewritten, outcome.problems);
  }
  return outcome;
}

std::string Describe(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  auto [left, right] = std::mismatch(expected.begin(), expected.end(),
                                     actual.begin(), actual.end());
  if (left == expected.end() && right == actual.end()) return "";
  size_t at = static_cast<size_t>(left - expected.begin());
  std::string_view before = expected.substr(0, at);
  size_t line_start = before.rfind('\n');
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  return "first difference at byte " + std::to_string(at) + " (line " +
         std::to_string(line) + ", column " + std::to_string(at - line_start + 1) +
         ")\n  expected line: " + LineFrom(expected, line_start) +
         "\n  actual line:   " + LineFrom(actual, line_start) + "\n  sizes: expected " +
         std::to_string(expected.size()) + ", actual " + std::to_string(actual.size());
}

std::vector<std::string> CaseNames(
    const std::string& fixtures,
    const std::function<bool(const std::string&)>& keep) {
  std::vector<std::string> names;
  DIR* listing = opendir(fixtures.c_str());
  if (listing == nullptr) Fail("cannot list " + fixtures);
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    struct stat st;
    std::string path = fixtures + "/" + name;
    if (name == "." || name == ".." || lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) && keep(name)) names.push_back(name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

std::set<std::string> Listing(const std::string& dir) {
  std::set<std::string> names;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) Fail("cannot list " + dir);
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(listing);
  return names;
}

std::string ExpectedBytes(const std::string& path) {
  return test::WithPageSettings(ReadFile(path));
}

std::string ReadFile(const std::string& path) {
  int fd = OpenOrFail(path, O_RDONLY);
  std::string content;
  char buffer[1 << 16];
  while (size_t got = ReadChunk(fd, buffer, sizeof buffer, path)) content.append(buffer, got);
  close(fd);
  return content;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  int fd = OpenOrFail(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(fd, bytes, path);
  if (close(fd) != 0) Fail("cannot close " + path);
}

std::string LinkTarget(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  return length < 0 ? "(no link)" : std::string(target, static_cast<size_t>(length));
}

}  // namespace qaro::e2e
