// The qaro program: one run on the files of the current directory.
#include "io/file_identity.h"
#include "io/process_setup.h"
#include "io/real_disk.h"
#include "io/run_lock.h"
#include "solver/main.h"
#include "solver/run.h"

int main() {
  qaro::RealConsole console;
  // Before any file is opened, so that no file of the run takes descriptor
  // 1 and gets the console text.
  qaro::Status descriptors = qaro::OpenClosedStandardDescriptors();
  if (!descriptors.ok()) {
    console.Write(descriptors.Message() + "\r\n");
    return 1;
  }
  qaro::IgnoreWriteSignals();
  qaro::RealConsole notices(2);
  qaro::RunLock lock = qaro::RunLock::Take(qaro::kInputFileName, notices);
  if (auto shared = qaro::FindSharedFile({qaro::kInputFileName, qaro::kReportFileName,
                                          qaro::kPageFileName, qaro::kLogFileName})) {
    console.Write(shared->Message() + "\r\n");
    return 1;
  }
  qaro::RealDisk disk;
  return qaro::Main(disk, console).exit_code();
}
