// Turn-taking between runs in one folder: an advisory lock on the folder
// itself, held for the whole run, so that a second run waits for the first
// instead of writing into the same files at the same time. The folder stays
// the same folder when CUBE_IN.TXT is replaced by a rename (sed -i, an
// editor's atomic save), which a lock on the input's own inode would not
// survive; and no lock file of its own appears in the folder. A folder that
// may be entered and written but not read (mode 300) cannot be opened to be
// locked: there the runs take turns on their first output instead, opened
// before anything is written and emptied only when the run creates it.
#ifndef QARO_IO_RUN_LOCK_H_
#define QARO_IO_RUN_LOCK_H_

#include <chrono>
#include <string>

#include "io/console.h"
#include "io/real_disk.h"
#include "io/status.h"

namespace qaro {

// How long a run waits in silence before it says that it waits.
inline constexpr std::chrono::milliseconds kRunLockPatience{1000};

// The lock of one run; released when the object goes.
class RunLock {
 public:
  // Waits until no other run holds the lock on the named folder, then takes
  // it; once patience has passed it writes its notice to notices, once. A
  // file system without locks gives a lock that holds nothing: the run goes
  // on as it would alone. A folder that cannot be opened for reading gives
  // a lock that holds nothing and says so (folder_unreadable).
  static RunLock Take(const std::string& folder, Console& notices,
                      std::chrono::milliseconds patience = kRunLockPatience);

  // The same lock taken on the output named, opened ahead on disk (which
  // keeps it for the run's Create of that name). A file that the name no
  // longer leads to once the lock is taken is let go and the name opened
  // again. A failure to open it fails the run before anything is written.
  static RunLock TakeOnOutput(RealDisk& disk, const std::string& name, Console& notices,
                              Status* failed,
                              std::chrono::milliseconds patience = kRunLockPatience);

  RunLock(RunLock&& other) noexcept
      : fd_(other.fd_), folder_unreadable_(other.folder_unreadable_) {
    other.fd_ = -1;
  }
  RunLock& operator=(RunLock&& other) noexcept;
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;
  ~RunLock();

  // True when the lock is held.
  bool held() const { return fd_ >= 0; }
  // True when the folder could not be opened to be locked.
  bool folder_unreadable() const { return folder_unreadable_; }

 private:
  RunLock(int fd, bool folder_unreadable) : fd_(fd), folder_unreadable_(folder_unreadable) {}

  int fd_;
  bool folder_unreadable_;
};

}  // namespace qaro

#endif  // QARO_IO_RUN_LOCK_H_
