// Running the built qaro program the way a user does: alone in a fresh
// directory, with no arguments and nothing on standard input, and comparing
// every file it leaves, byte for byte, with the files of a case directory.
//
// A case directory holds CUBE_IN.TXT (absent when the case has no input)
// and expected/, which holds Rezolv.txt, Rezolv.htm and QARO.TMP (each only
// when the run must leave it), console (the exact bytes of standard output),
// errors (those of standard error; absent when it must stay empty) and
// exit_code. The expected files mark the page settings, which are filled in
// with the configured values before any comparison.
#ifndef QARO_TESTS_SUPPORT_E2E_SUPPORT_H_
#define QARO_TESTS_SUPPORT_E2E_SUPPORT_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qaro::e2e {

// A directory of its own under the temporary folder, removed with all it
// holds when the object goes; links are removed, never what they point to.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The surroundings the program starts in. By default they are those of a
// plain shell: stdin on /dev/null, stdout and stderr pipes to this process,
// SIGPIPE and SIGXFSZ at their default, which ends the process.
struct RunLimits {
  // Largest size any file of the run may reach (RLIMIT_FSIZE).
  rlim_t file_size = RLIM_INFINITY;
  int timeout_seconds = 20;
  // Standard descriptors that are closed when the program starts.
  std::set<int> closed_descriptors;
  // Standard output is a pipe whose reading end is closed before the start.
  bool stdout_reader_gone = false;
  // When set, standard output is this file, opened for writing, instead of
  // a pipe; the console is then not captured.
  std::string stdout_file;
  // The same for standard error; the name of stdout_file makes it a copy of
  // standard output, as the shell's 2>&1 does.
  std::string stderr_file;
  // The command line after the program's name; none for a user's plain run.
  std::vector<std::string> arguments;
  // When set, the file that standard input reads instead of /dev/null.
  std::string standard_input;
  // Largest size of the stack (RLIMIT_STACK); unlimited by default. The
  // environment's strings stand on the stack too.
  rlim_t stack_size = RLIM_INFINITY;
  // The program starts with no environment variables at all.
  bool empty_environment = false;
  // When set, the file-creation mask the program starts with.
  std::optional<mode_t> umask;
  // When set, the user (and group of that number) the program runs as; a
  // test process that is not root cannot set it.
  std::optional<uid_t> user;
};

struct RunResult {
  bool finished = false;  // false when the run was killed at its timeout
  int exit_code = -1;     // -1 when a signal ended the run
  int signal = 0;
  std::string console;    // standard output
  std::string errors;     // standard error
  long max_rss_kb = 0;
  double seconds = 0;
  double cpu_seconds = 0;  // user and system time of the run itself
};

// The user that the setups of another user run the programs as (nobody).
constexpr uid_t kOtherUser = 65534;

// Why this process cannot give a file to user and run a program as that
// user (it is not root, or a root whose user namespace does not map the
// user, as under unshare -r); "" when it can.
std::string WhyNotAsUser(uid_t user);

// Where the link at path points, or "(no link)".
std::string LinkTarget(const std::string& path);

// Runs binary in dir with limits' arguments.
RunResult RunQaro(const std::string& binary, const std::string& dir,
                  const RunLimits& limits);

// What a run must leave.
struct Expected {
  int exit_code = 0;
  // Standard output, exactly; unset when the caller checks it itself.
  std::optional<std::string> console;
  // Standard error, exactly; unset when the caller checks it itself.
  std::optional<std::string> errors = std::string();
  // When not empty, what standard error may hold instead of errors.
  std::string errors_allowed;
  // The exact bytes of each output file; an output not named here must not
  // be created.
  std::map<std::string, std::string> files;
};

// What the expected/ files of the case directory case_dir say.
Expected ExpectedOf(const std::string& case_dir);

struct CaseRun {
  std::string binary;
  std::string case_dir;
  // When set, the input is copied from here instead of case_dir.
  std::string input_from;
  // Called with the fresh directory after the input is in place.
  std::function<void(const std::string& dir)> prepare;
  // Called with the first run's process id once every run has started,
  // before any is waited for.
  std::function<void(pid_t pid)> while_running;
  // Names that prepare put in the directory; their state is the caller's
  // to check, and they are not compared with expected/.
  std::set<std::string> left_alone;
  RunLimits limits;
  // When set, what the run must leave instead of the case's expected/.
  std::optional<Expected> expected;
  // How many runs start at once in the directory; each must end as
  // expected, and the files are checked once all have ended.
  int processes = 1;
  // When set, called with the directory and the run's number after each
  // run but the last has started, while the runs go on.
  std::function<void(const std::string& dir, int started)> between;
  // When set, runs in a thread of its own from before the first run starts
  // until every run has ended, when done becomes true.
  std::function<void(const std::string& dir, const std::atomic<bool>& done)> alongside;
  // The input is a FIFO, which alongside feeds; it must still be one after.
  bool input_fifo = false;
  // Something beside the runs writes the input anew: its bytes must stay
  // those of the case, its mtime may change.
  bool input_rewritten = false;
};

struct CaseOutcome {
  // The first of the runs.
  RunResult run;
  // Every way in which the run differed from the case; empty when none.
  std::vector<std::string> problems;
  // The run's directory, kept until the outcome goes.
  std::shared_ptr<TempDir> dir;
};

// Runs one case in a fresh directory and compares the console, standard
// error, the exit code, every output file and the directory listing with
// what is expected, and
// checks that the input file is left exactly as it was, mtime included.
CaseOutcome RunCase(const CaseRun& run);

// The problems, one per line, for a failure message.
std::string Describe(const std::vector<std::string>& problems);

// "" when equal; otherwise where the first difference lies, with the two
// lines around it, control bytes escaped.
std::string FirstDifference(std::string_view expected, std::string_view actual);

// Names of the subdirectories of fixtures that keep(name) accepts, sorted.
std::vector<std::string> CaseNames(
    const std::string& fixtures,
    const std::function<bool(const std::string&)>& keep);

// The names of the entries of dir, . and .. left out.
std::set<std::string> Listing(const std::string& dir);

// An expected output file with the configured page settings filled in.
std::string ExpectedBytes(const std::string& path);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace qaro::e2e

#endif  // QARO_TESTS_SUPPORT_E2E_SUPPORT_H_
