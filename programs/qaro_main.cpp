// The qaro program: one run on the files of the current directory.
#include <optional>
#include <string>
#include <vector>

#include "io/file_identity.h"
#include "io/process_setup.h"
#include "io/real_disk.h"
#include "io/run_lock.h"
#include "programs/command_line.h"
#include "solver/main.h"
#include "solver/run.h"
#include "solver/run_diagnosis.h"
#include "text/console.h"

int main(int argc, char** argv) {
  qaro::RealConsole console;
  qaro::RealConsole errors(2);
  // Before any file is opened, so that no file of the run takes descriptor
  // 1 and gets the console text.
  qaro::Status descriptors = qaro::OpenClosedStandardDescriptors();
  // A failure or refusal is said on both: standard output as always, and
  // standard error for a user whose standard output goes nowhere.
  auto refuse = [&](const std::string& line) {
    console.Write(line + "\r\n");
    errors.Write(line + "\r\n");
    return 1;
  };
  if (!descriptors.ok()) return refuse(descriptors.Message());
  qaro::IgnoreWriteSignals();
  const qaro::CommandLine command_line = qaro::ReadCommandLine(argc, argv);
  if (!command_line.run) {
    console.Write(command_line.output);
    errors.Write(command_line.errors);
    return command_line.exit_code;
  }
  // Two names of one file, or a standard stream that is a file of the
  // run, refuse the run; the line goes to each stream that is not one of
  // the run's files, since on one it would be written into that file.
  auto find_shared = [&]() -> std::optional<int> {
    const std::vector<std::string> names = {qaro::kInputFileName, qaro::kReportFileName,
                                            qaro::kPageFileName, qaro::kLogFileName};
    if (auto shared = qaro::FindSharedFile(names)) return refuse(shared->Message());
    const auto on_output = qaro::FindSharedStream(names, 1, qaro::text::kStandardOutputName);
    const auto on_errors = qaro::FindSharedStream(names, 2, qaro::text::kStandardErrorName);
    if (!on_output && !on_errors) return std::nullopt;
    const std::string line = (on_output ? *on_output : *on_errors).Message() + "\r\n";
    if (!on_output) console.Write(line);
    if (!on_errors) errors.Write(line);
    return 1;
  };
  qaro::RunLock lock = qaro::RunLock::Take(".", errors);
  // After the lock, so that it goes first and lets go of what it opened
  // ahead while the turn is still held.
  qaro::RealDisk disk;
  if (lock.folder_unreadable()) {
    // The report is opened ahead to be locked, so its links must be known
    // safe first.
    if (auto refused = find_shared()) return *refused;
    qaro::Status failed;
    lock = qaro::RunLock::TakeOnOutput(disk, qaro::kReportFileName, errors, &failed);
    if (!failed.ok()) return refuse(failed.Message());
  }
  if (auto refused = find_shared()) return *refused;
  const qaro::RunOutcome outcome = qaro::Main(disk, console);
  errors.Write(qaro::RunDiagnosis(outcome));
  return outcome.exit_code();
}
