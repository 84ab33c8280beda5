// What qaro's arguments ask for, and what the program says on its own behalf
// before a run: the usage text, the version, a refused argument.
#ifndef QARO_PROGRAMS_COMMAND_LINE_H_
#define QARO_PROGRAMS_COMMAND_LINE_H_

#include <string>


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

}  // namespace qaro

#endif  // QARO_PROGRAMS_COMMAND_LINE_H_
