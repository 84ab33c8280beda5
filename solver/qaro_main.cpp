// The qaro program: one run on the files of the current directory.
#include "io/real_disk.h"
#include "solver/command_line.h"
#include "solver/main.h"

int main(int argc, char** argv) {
  const qaro::CommandLine command_line = qaro::ReadCommandLine(argc, argv);
  qaro::RealConsole console;
  qaro::RealConsole errors(2);
  if (!command_line.run) {
    console.Write(command_line.output);
    errors.Write(command_line.errors);
    return command_line.exit_code;
  }
  qaro::RealDisk disk;
  const qaro::RunOutcome outcome = qaro::Main(disk, console);
  errors.Write(qaro::RunDiagnosis(outcome));
  return outcome.exit_code();
}
