// Turn-taking between runs in one folder: an advisory lock on the open input
// file, held for the whole run, so that a second run waits for the first
// instead of writing into the same files at the same time, and no lock file
// of its own appears in the folder.
#ifndef QARO_IO_RUN_LOCK_H_
#define QARO_IO_RUN_LOCK_H_

#include <chrono>
#include <string>

#include "io/console.h"

namespace qaro {

// How long a run waits in silence before it says that it waits.
inline constexpr std::chrono::milliseconds kRunLockPatience{1000};

// The lock of one run; released when the object goes.
class RunLock {
 public:
  // Waits until no other run holds the lock on the file name, then takes
  // it; once patience has passed it writes its notice to notices, once. A
  // name that is not a regular file, a file that cannot be opened, or a file
  // system without locks gives a lock that holds nothing: the run goes on
  // and meets the file itself.
  static RunLock Take(const std::string& name, Console& notices,
                      std::chrono::milliseconds patience = kRunLockPatience);

  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;
  ~RunLock();

  // True when the lock is held.
  bool held() const { return fd_ >= 0; }

 private:
  explicit RunLock(int fd) : fd_(fd) {}

  int fd_;
};

}  // namespace qaro

#endif  // QARO_IO_RUN_LOCK_H_
