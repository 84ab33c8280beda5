// Runs in the surroundings that shells, scripts and file systems can give
// the program: closed standard descriptors, a console nobody reads,
// standard output or error that is a file of the run or a log of their
// own, a limit on file size or on the stack, a full device, a file-creation
// mask that leaves the files unwritable, outputs that are FIFOs, many runs
// at once in one folder while the input is replaced by rename or rewritten
// by qaro-net, also in a folder that may be written but not read, an input
// that arrives in pieces, and output names that are the input or each
// other, also through links to names that do not exist yet and through a
// bind mount of the folder. Every setup runs on a
// cube that is solved and on cubes that Pas 0 and Phase III refuse, and its
// files are compared with those of a normal run on the same input: the
// case's expected/ files. The setups of timing run for rounds enough that
// the runs of the program before these setups were mended fail them.
#include <elf.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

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
// The order in which the run looks at its names: a refusal names the later
// one of two names of one file.
const char* const kRunNames[] = {"CUBE_IN.TXT", "Rezolv.txt", "Rezolv.htm", "QARO.TMP"};

// What a setup allows the run to leave, compared with a normal run.
enum class Outcome {
  kNormal,          // everything; standard error may hold the wait notice
  kConsoleLost,     // the files and the exit code; the console reaches no one
  kCutAtSizeLimit,  // heads of the files, the one at the limit and its line
  kRefused,         // nothing but the refusal line: no file touched
  kReportOnFull,    // the report fails at its first write; standard error says so
  kReportNoReader,  // the report, a FIFO nobody reads, fails at its opening
  kPageNoReader,    // the page, a FIFO nobody reads, fails at its opening
  kConsoleInLog,    // everything; the console and standard error go to a log file
};

// What goes on beside the runs.
enum class Beside {
  kNothing,
  kRenames,      // a copy of the input renamed over it after each start
  kQaroNet,      // qaro-net --text CUBE_IN.TXT -o CUBE_IN.TXT after each start
  kFifoInParts,  // the input is a FIFO written in two parts
  kReportRead,   // the report is a FIFO that the test reads to its end
};

// The bind mount of the run's folder, at this name inside it.
constexpr char kAlias[] = "alias";

// A name in the folder that is a link before the run; a symbolic link holds
// target as written.
struct Link {
  std::string name;
  std::string target;
  bool hard = false;
};

struct Setup {
  std::string name;
  Outcome outcome;
  std::set<int> closed = {};
  bool reader_gone = false;
  rlim_t file_size = RLIM_INFINITY;
  int processes = 1;
  // Rounds of the whole setup, each in a fresh folder: a fault of timing
  // shows in some rounds only.
  int rounds = 1;
  Beside beside = Beside::kNothing;
  // Made before the run, in order.
  std::vector<Link> links = {};
  // An output that holds kOldOutput before the run.
  std::string old_output = {};
  // For kRefused: the two names of one file that the refusal names.
  std::string shared = {};
  std::string same_as = {};
  // The program runs as kOtherUser, in a folder of that user with this mode.
  bool other_user = false;
  mode_t folder_mode = 0755;
  std::optional<mode_t> umask = {};
  rlim_t stack_size = RLIM_INFINITY;
  // The folder is bind-mounted at kAlias inside itself before the links.
  bool bind_alias = false;
  // Outputs made FIFOs before the run.
  std::vector<std::string> fifos = {};
  // A name in the folder that standard output is opened on, made empty
  // first as the shell's > does when it is missing; the same for standard
  // error, the name of stdout_is making it 2>&1.
  std::string stdout_is = {};
  std::string stderr_is = {};
};

void PrintTo(const Setup& setup, std::ostream* out) { *out << setup.name; }

int RunOrder(const std::string& name) {
  return static_cast<int>(std::find(std::begin(kRunNames), std::end(kRunNames), name) -
                          std::begin(kRunNames));
}

// A refusal of the links: the name later in the run's order is the one
// named first.
Setup Refusal(std::string name, std::vector<Link> links, const std::string& a,
              const std::string& b, std::string old_output = {}) {
  const bool a_later = RunOrder(a) > RunOrder(b);
  return {.name = std::move(name), .outcome = Outcome::kRefused, .links = std::move(links),
          .old_output = std::move(old_output), .shared = a_later ? a : b,
          .same_as = a_later ? b : a};
}

std::string Short(const std::string& output) {
  if (output == "Rezolv.txt") return "report";
  if (output == "Rezolv.htm") return "page";
  return "log";
}

std::vector<Setup> AllSetups() {
  std::vector<Setup> setups = {
      {.name = "stdout_closed", .outcome = Outcome::kConsoleLost, .closed = {1}},
      {.name = "stdin_stdout_stderr_closed", .outcome = Outcome::kConsoleLost,
       .closed = {0, 1, 2}},
      {.name = "stdout_a_pipe_nobody_reads", .outcome = Outcome::kConsoleLost,
       .reader_gone = true},
      {.name = "file_size_limit_1000", .outcome = Outcome::kCutAtSizeLimit,
       .file_size = 1000},
      {.name = "twenty_runs_at_once", .outcome = Outcome::kNormal, .processes = 20},
      {.name = "runs_while_the_input_is_renamed", .outcome = Outcome::kNormal,
       .processes = 10, .rounds = 30, .beside = Beside::kRenames},
      {.name = "runs_while_qaro_net_rewrites_the_input", .outcome = Outcome::kNormal,
       .processes = 10, .rounds = 30, .beside = Beside::kQaroNet},
      {.name = "input_a_fifo_written_in_two_parts", .outcome = Outcome::kNormal,
       .beside = Beside::kFifoInParts},
      {.name = "stdout_closed_report_on_full_device", .outcome = Outcome::kReportOnFull,
       .closed = {1}, .links = {{"Rezolv.txt", "/dev/full"}}},
      Refusal("report_links_to_input", {{"Rezolv.txt", "CUBE_IN.TXT"}}, "Rezolv.txt",
              "CUBE_IN.TXT"),
      Refusal("log_is_hard_link_of_input", {{"QARO.TMP", "CUBE_IN.TXT", true}}, "QARO.TMP",
              "CUBE_IN.TXT"),
      Refusal("page_links_to_input", {{"Rezolv.htm", "CUBE_IN.TXT"}}, "Rezolv.htm",
              "CUBE_IN.TXT"),
      Refusal("log_links_to_page", {{"QARO.TMP", "Rezolv.htm"}}, "QARO.TMP", "Rezolv.htm",
              "Rezolv.htm"),
      {.name = "stdout_is_the_report", .outcome = Outcome::kRefused,
       .shared = std::string(test::kStandardOutputName), .same_as = "Rezolv.txt",
       .stdout_is = "Rezolv.txt"},
      {.name = "stdout_is_the_input", .outcome = Outcome::kRefused,
       .shared = std::string(test::kStandardOutputName), .same_as = "CUBE_IN.TXT",
       .stdout_is = "CUBE_IN.TXT"},
      {.name = "stderr_is_the_report", .outcome = Outcome::kRefused,
       .shared = std::string(test::kStandardErrorName), .same_as = "Rezolv.txt",
       .stderr_is = "Rezolv.txt"},
      {.name = "stdout_and_stderr_are_the_page", .outcome = Outcome::kRefused,
       .shared = std::string(test::kStandardOutputName), .same_as = "Rezolv.htm",
       .stdout_is = "Rezolv.htm", .stderr_is = "Rezolv.htm"},
      {.name = "stdout_and_stderr_a_log_of_their_own", .outcome = Outcome::kConsoleInLog,
       .stdout_is = "qaro.log", .stderr_is = "qaro.log"},
      {.name = "stack_limit_16_kib", .outcome = Outcome::kNormal, .rounds = 20,
       .stack_size = 16 * 1024},
      {.name = "umask_277_another_user", .outcome = Outcome::kNormal, .other_user = true,
       .umask = 0277},
      {.name = "umask_777_another_user", .outcome = Outcome::kNormal, .other_user = true,
       .umask = 0777},
      {.name = "runs_in_a_folder_written_not_read", .outcome = Outcome::kNormal,
       .processes = 10, .rounds = 30, .other_user = true, .folder_mode = 0300},
      {.name = "runs_in_a_folder_written_not_read_while_the_input_is_renamed",
       .outcome = Outcome::kNormal, .processes = 10, .rounds = 10, .beside = Beside::kRenames,
       .other_user = true, .folder_mode = 0300},
      {.name = "report_a_fifo_nobody_reads", .outcome = Outcome::kReportNoReader,
       .fifos = {"Rezolv.txt"}},
      {.name = "page_a_fifo_nobody_reads", .outcome = Outcome::kPageNoReader,
       .fifos = {"Rezolv.htm"}},
      {.name = "log_a_fifo_nobody_reads", .outcome = Outcome::kNormal, .fifos = {"QARO.TMP"}},
      {.name = "report_a_fifo_read_to_its_end", .outcome = Outcome::kNormal,
       .beside = Beside::kReportRead, .fifos = {"Rezolv.txt"}},
  };
  // Every output linked to another output that does not exist yet: by one
  // link, by a chain of two, and through a link to the folder.
  for (const std::string a : kOutputs) {
    for (const std::string b : kOutputs) {
      if (a == b) continue;
      const std::string pair = Short(a) + "_links_to_missing_" + Short(b);
      setups.push_back(Refusal(pair, {{a, b}}, a, b));
      setups.push_back(Refusal(pair + "_through_a_chain", {{"hop", b}, {a, "hop"}}, a, b));
      setups.push_back(
          Refusal(pair + "_through_the_folder", {{"here", "."}, {a, "here/" + b}}, a, b));
      Setup bound = Refusal(pair + "_through_a_bind_mount", {{a, std::string(kAlias) + "/" + b}},
                            a, b);
      bound.bind_alias = true;
      setups.push_back(bound);
    }
  }
  return setups;
}

// What an output that a link points to holds before the run.
constexpr char kOldOutput[] = "left from an earlier run\r\n";
// The mtime that every input gets, as the case runner gives it.
constexpr time_t kInputTime = 1000000000;

bool IsHead(const std::string& part, const std::string& whole) {
  return whole.compare(0, part.size(), part) == 0;
}

// True when the program at path asks for a program loader (PT_INTERP),
// which runs before the program and needs a stack of its own.
bool LinkedDynamically(const std::string& path) {
  const std::string bytes = ReadFile(path);
  Elf64_Ehdr header;
  if (bytes.size() < sizeof header) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    const size_t at = header.e_phoff + static_cast<size_t>(i) * header.e_phentsize;
    if (at + sizeof segment > bytes.size()) return false;
    std::memcpy(&segment, bytes.data() + at, sizeof segment);
    if (segment.p_type == PT_INTERP) return true;
  }
  return false;
}

// Why a setup cannot be made by this test process, or "" when it can.
std::string Unavailable(const Setup& setup) {
  // The loader of a program linked as usual (QARO_STATIC off, a sanitizer
  // build) needs more than the run itself does.
  if (setup.stack_size != RLIM_INFINITY && LinkedDynamically(QARO_BINARY)) {
    return "qaro is not linked statically: its loader needs a stack of its own";
  }
  if (setup.other_user) {
    if (std::string why = WhyNotAsUser(kOtherUser); !why.empty()) return why;
  }
  if (!setup.bind_alias) return "";
  // A mount namespace of this process's own, so that the bind mounts stay
  // out of the machine's: as root, or as a user in a namespace of its own
  // (unshare -rm).
  static const std::string why = [] {
    if (unshare(CLONE_NEWNS) != 0) {
      return std::string("a mount namespace of its own needs root or unshare -rm: errno ") +
             std::to_string(errno);
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return "cannot make the mounts private: errno " + std::to_string(errno);
    }
    return std::string();
  }();
  return why;
}

void MakeLinks(const std::string& dir, const Setup& setup) {
  if (setup.other_user) {
    ASSERT_EQ(chown(dir.c_str(), kOtherUser, kOtherUser), 0) << errno;
  }
  ASSERT_EQ(chmod(dir.c_str(), setup.folder_mode), 0) << errno;
  if (setup.bind_alias) {
    const std::string alias = dir + "/" + kAlias;
    ASSERT_EQ(mkdir(alias.c_str(), 0755), 0) << errno;
    ASSERT_EQ(mount(dir.c_str(), alias.c_str(), nullptr, MS_BIND, nullptr), 0) << errno;
  }
  for (const std::string& fifo : setup.fifos) {
    ASSERT_EQ(mkfifo((dir + "/" + fifo).c_str(), 0644), 0) << fifo << ": " << errno;
  }
  for (const std::string& stream : {setup.stdout_is, setup.stderr_is}) {
    if (!stream.empty() && access((dir + "/" + stream).c_str(), F_OK) != 0) {
      WriteFile(dir + "/" + stream, "");
    }
  }
  if (!setup.old_output.empty()) WriteFile(dir + "/" + setup.old_output, kOldOutput);
  for (const Link& link : setup.links) {
    const std::string path = dir + "/" + link.name;
    int made = link.hard ? ::link((dir + "/" + link.target).c_str(), path.c_str())
                         : symlink(link.target.c_str(), path.c_str());
    ASSERT_EQ(made, 0) << path << ": " << errno;
  }
}

// The input's bytes renamed over it, with the input's mtime, as sed -i and
// an editor's atomic save do.
void RenameOverInput(const std::string& dir, const std::string& bytes) {
  const std::string fresh = dir + "/CUBE_IN.TXT.new";
  WriteFile(fresh, bytes);
  struct timespec times[2] = {{kInputTime, 0}, {kInputTime, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, fresh.c_str(), times, 0), 0) << errno;
  ASSERT_EQ(rename(fresh.c_str(), (dir + "/CUBE_IN.TXT").c_str()), 0) << errno;
}

// qaro-net writes the input anew from itself, the command that the byte
// order mark's hint suggests.
void RewriteWithQaroNet(const std::string& dir) {
  RunLimits limits;
  limits.arguments = {"--text", "CUBE_IN.TXT", "-o", "CUBE_IN.TXT"};
  const RunResult made = RunQaro(QARO_NET_BINARY, dir, limits);
  EXPECT_EQ(made.exit_code, 0) << made.errors;
}

// Feeds the FIFO: its first line, a pause long enough for the run's first
// read to return with it alone, then the rest.
void FeedInParts(const std::string& dir, const std::string& bytes,
                 const std::atomic<bool>& done) {
  const std::string fifo = dir + "/CUBE_IN.TXT";
  int fd = -1;
  while (fd < 0 && !done) {
    fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (fd < 0) return;
  fcntl(fd, F_SETFL, 0);
  const std::size_t first_line = bytes.find('\n') + 1;
  EXPECT_EQ(write(fd, bytes.data(), first_line), static_cast<ssize_t>(first_line));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::size_t rest = bytes.size() - first_line;
  EXPECT_EQ(write(fd, bytes.data() + first_line, rest), static_cast<ssize_t>(rest));
  close(fd);
}

// The test's end of a FIFO output, opened before the runs so that they find
// a reader, with a writer end of its own, so that a FIFO that holds nothing
// yet reads as empty instead of ended; read until every run has ended.
struct FifoReader {
  int fd = -1;
  int writer = -1;
  std::string bytes;

  void Open(const std::string& path) {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0) << errno;
    ASSERT_GE(writer, 0) << errno;
  }
  void ReadUntil(const std::atomic<bool>& done) {
    char buffer[4096];
    for (;;) {
      // done is read before the FIFO, so that what the last run wrote before
      // it ended is read in this round.
      const bool last_round = done;
      ssize_t got;
      while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<size_t>(got));
      }
      if (last_round) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~FifoReader() {
    if (fd >= 0) close(fd);
    if (writer >= 0) close(writer);
  }
};

CaseRun MakeRun(const Setup& setup, const std::string& cube, const Expected& normal,
                const std::shared_ptr<FifoReader>& reader) {
  CaseRun run;
  run.binary = QARO_BINARY;
  run.case_dir = CaseDir(cube);
  run.limits.closed_descriptors = setup.closed;
  run.limits.stdout_reader_gone = setup.reader_gone;
  run.limits.file_size = setup.file_size;
  run.limits.stack_size = setup.stack_size;
  // The environment's strings take their room on the stack before the
  // program starts, as much as the test's own environment holds; a small
  // stack is the program's alone.
  run.limits.empty_environment = setup.stack_size != RLIM_INFINITY;
  run.limits.umask = setup.umask;
  if (setup.other_user) run.limits.user = kOtherUser;
  run.processes = setup.processes;
  // Only a setup that writes the input itself reads it; a case may have none.
  auto input = [&run] { return ReadFile(run.case_dir + "/CUBE_IN.TXT"); };
  switch (setup.beside) {
    case Beside::kNothing:
      break;
    case Beside::kRenames:
      run.between = [input = input()](const std::string& dir, int) {
        RenameOverInput(dir, input);
      };
      break;
    case Beside::kQaroNet:
      run.between = [](const std::string& dir, int) { RewriteWithQaroNet(dir); };
      run.input_rewritten = true;
      break;
    case Beside::kFifoInParts:
      run.input_fifo = true;
      run.alongside = [input = input()](const std::string& dir, const std::atomic<bool>& done) {
        FeedInParts(dir, input, done);
      };
      break;
    case Beside::kReportRead:
      run.alongside = [reader](const std::string&, const std::atomic<bool>& done) {
        reader->ReadUntil(done);
      };
      break;
  }
  for (const Link& link : setup.links) run.left_alone.insert(link.name);
  if (!setup.old_output.empty()) run.left_alone.insert(setup.old_output);
  run.left_alone.insert(setup.fifos.begin(), setup.fifos.end());
  if (setup.bind_alias) run.left_alone.insert(kAlias);
  for (const std::string& stream : {setup.stdout_is, setup.stderr_is}) {
    if (!stream.empty() && stream != "CUBE_IN.TXT") run.left_alone.insert(stream);
  }
  // Opened by the started program in its folder, as the shell opens them.
  run.limits.stdout_file = setup.stdout_is;
  run.limits.stderr_file = setup.stderr_is;
  run.prepare = [setup, reader](const std::string& dir) {
    MakeLinks(dir, setup);
    if (setup.beside == Beside::kReportRead) reader->Open(dir + "/Rezolv.txt");
  };
  Expected expected = normal;
  switch (setup.outcome) {
    case Outcome::kNormal:
      // A run that waited long for the others may say so.
      expected.errors_allowed = std::string(test::kWaitNotice) + *expected.errors;
      break;
    case Outcome::kConsoleLost:
      expected.console = "";
      if (setup.closed.count(2) != 0) expected.errors = "";
      break;
    case Outcome::kCutAtSizeLimit:
      expected.exit_code = 1;
      expected.console.reset();
      expected.errors.reset();
      run.left_alone.insert(std::begin(kOutputs), std::end(kOutputs));
      break;
    case Outcome::kRefused: {
      expected.exit_code = 1;
      // A standard stream that is a file of the run is not written to;
      // one redirected is not captured either.
      const std::string line = test::SameFileLine(setup.shared, setup.same_as);
      expected.console = setup.stdout_is.empty() ? line : "";
      expected.errors = setup.stderr_is.empty() ? line : "";
      expected.files.clear();
      break;
    }
    case Outcome::kConsoleInLog:
      expected.console = "";
      expected.errors = "";
      break;
    case Outcome::kReportNoReader:
      expected.exit_code = 1;
      expected.console = test::FileFailureLine("Rezolv.txt", "creat", ENXIO);
      expected.errors = expected.console;
      expected.files.clear();
      break;
    case Outcome::kPageNoReader: {
      // The page is begun once the report holds its head and Pas 0's line.
      expected.exit_code = 1;
      expected.console = test::FileFailureLine("Rezolv.htm", "creat", ENXIO);
      expected.errors = expected.console;
      const std::string& report = normal.files.at("Rezolv.txt");
      const std::size_t pas0 = report.find(test::kAfterStartPicture);
      expected.files = {{"Rezolv.txt", report.substr(0, pas0 + test::kAfterStartPicture.size())}};
      break;
    }
    case Outcome::kReportOnFull:
      // The report's first stretch fails before any stop of the solver.
      expected.exit_code = 1;
      expected.console = "";
      expected.errors = test::FileFailureLine("Rezolv.txt", "scris", ENOSPC);
      expected.files.clear();
      break;
  }
  run.expected = expected;
  return run;
}

// The run stopped at the first write past the limit: standard error names
// it, its file holds exactly the limit's bytes of its normal self, the
// others are heads of theirs, and the console is a head of the normal one
// and then the failure's line.
void CheckCutAtLimit(const CaseOutcome& outcome, const Expected& normal, size_t limit) {
  std::string at_limit;
  for (const char* name : kOutputs) {
    if (outcome.run.errors == test::FileFailureLine(name, "scris", EFBIG)) at_limit = name;
  }
  ASSERT_NE(at_limit, "") << "standard error names no output: " << outcome.run.errors;
  for (const char* name : kOutputs) {
    const std::string path = outcome.dir->File(name);
    if (access(path.c_str(), F_OK) != 0) continue;
    const std::string bytes = ReadFile(path);
    auto whole = normal.files.find(name);
    ASSERT_NE(whole, normal.files.end()) << name << " must not be created";
    EXPECT_TRUE(IsHead(bytes, whole->second))
        << name << ": " << FirstDifference(whole->second, bytes);
    if (name == at_limit) {
      EXPECT_EQ(bytes.size(), limit) << name;
    }
  }
  const std::string line = test::FileFailureLine(at_limit, "scris", EFBIG);
  const std::string& console = outcome.run.console;
  ASSERT_GE(console.size(), line.size()) << console;
  EXPECT_EQ(console.substr(console.size() - line.size()), line);
  EXPECT_TRUE(IsHead(console.substr(0, console.size() - line.size()), *normal.console))
      << console;
}

// The links are as the test made them, and an output they point to keeps
// its old bytes.
void CheckLinksKept(const CaseOutcome& outcome, const Setup& setup) {
  for (const Link& link : setup.links) {
    const std::string path = outcome.dir->File(link.name);
    if (link.hard) {
      const std::string target = outcome.dir->File(link.target);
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
  }
  if (!setup.old_output.empty()) {
    EXPECT_EQ(ReadFile(outcome.dir->File(setup.old_output)), kOldOutput);
  }
  for (const std::string& fifo : setup.fifos) {
    struct stat st;
    EXPECT_TRUE(lstat(outcome.dir->File(fifo).c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
        << fifo << " is no longer a FIFO";
  }
}

// A file that a standard stream was opened on holds what the run said to
// it: nothing when it is a file of the run.
void CheckStreamFiles(const CaseOutcome& outcome, const Setup& setup, const Expected& normal) {
  for (const std::string& stream : {setup.stdout_is, setup.stderr_is}) {
    if (stream.empty() || stream == "CUBE_IN.TXT") continue;
    // A log of their own holds what a normal run says, the console first.
    const std::string said =
        setup.outcome == Outcome::kConsoleInLog ? *normal.console + *normal.errors : "";
    EXPECT_EQ(FirstDifference(said, ReadFile(outcome.dir->File(stream))), "") << stream;
  }
}

class HostileTest : public testing::TestWithParam<std::tuple<Setup, const char*>> {};

TEST_P(HostileTest, LeavesWhatANormalRunLeaves) {
  const auto& [setup, cube] = GetParam();
  if (const std::string why = Unavailable(setup); !why.empty()) GTEST_SKIP() << why;
  const Expected normal = ExpectedOf(CaseDir(cube));
  for (int round = 1; round <= setup.rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto reader = std::make_shared<FifoReader>();
    CaseOutcome outcome = RunCase(MakeRun(setup, cube, normal, reader));
    if (setup.bind_alias) umount2(outcome.dir->File(kAlias).c_str(), MNT_DETACH);
    EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
    if (setup.outcome == Outcome::kCutAtSizeLimit) {
      CheckCutAtLimit(outcome, normal, setup.file_size);
    }
    if (setup.beside == Beside::kReportRead) {
      EXPECT_EQ(FirstDifference(normal.files.at("Rezolv.txt"), reader->bytes), "")
          << "the report as read from its FIFO";
    }
    CheckLinksKept(outcome, setup);
    CheckStreamFiles(outcome, setup, normal);
    if (testing::Test::HasFailure()) break;
  }
}

// With no input the run ends before its report: where the turn is taken on
// the report, the report that taking the turn made goes again, and the
// folder holds what it held.
TEST(HostileWithoutInput, AFolderWrittenNotReadIsLeftAsItWas) {
  const qaro::e2e::Setup setup = {.name = "no_input_in_a_folder_written_not_read",
                                  .outcome = Outcome::kNormal, .processes = 5,
                                  .other_user = true, .folder_mode = 0300};
  if (const std::string why = Unavailable(setup); !why.empty()) GTEST_SKIP() << why;
  const Expected normal = ExpectedOf(CaseDir("io_missing_input"));
  ASSERT_TRUE(normal.files.empty());
  CaseOutcome outcome = RunCase(MakeRun(setup, "io_missing_input", normal, nullptr));
  EXPECT_TRUE(outcome.problems.empty()) << Describe(outcome.problems);
  EXPECT_TRUE(Listing(outcome.dir->path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Setups, HostileTest, testing::Combine(testing::ValuesIn(AllSetups()), testing::ValuesIn(kCubes)),
    [](const testing::TestParamInfo<std::tuple<Setup, const char*>>& info) {
      return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
    });

}  // namespace
}  // namespace qaro::e2e
