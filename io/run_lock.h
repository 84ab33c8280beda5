// Turn-taking between runs in one folder: an advisory lock on the folder
// itself, held for the whole run, so that a second run waits for the first
// instead of writing into the same files at the same time. The folder stays
// the same folder when CUBE_IN.TXT is replaced by a rename (sed -i, an
// editor's atomic save), which a lock on the input's own inode would not
// survive; and no lock file of its own appears in the folder.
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
  // Waits until no other run holds the lock on the named folder, then takes
  // it; once patience has passed it writes its notice to notices, once. A
  // folder that cannot be opened, or a file system without locks, gives a
  // lock that holds nothing: the run goes on as it would alone.
  static RunLock Take(const std::string& folder, Console& notices,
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
