// What qaro's arguments ask for, and what the program says on its own behalf
// around a run: the usage text, the version, a refused argument, and after a
// run the reason of an error exit and the hints on the input's form.
#ifndef QARO_SOLVER_COMMAND_LINE_H_
#define QARO_SOLVER_COMMAND_LINE_H_

#include <string>

#include "solver/main.h"

namespace qaro {

// The answer to the arguments. When run is set nothing else is, and the
// program solves the cube in the current folder.
struct CommandLine {
  bool run = false;
  std::string output;  // for standard output
  std::string errors;  // for standard error
  int exit_code = 0;
};

// Reads the arguments; argv[0] is the program's name. None means a run.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// What standard error gets after a run, each line with CR LF: the reason of
// an error exit as plain text, or the failed file operation's line, then a
// hint for each fault of the input's form.
std::string RunDiagnosis(const RunOutcome& outcome);

}  // namespace qaro

#endif  // QARO_SOLVER_COMMAND_LINE_H_
