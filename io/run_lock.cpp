#include "io/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "text/console.h"

namespace qaro {

namespace {

// How often a waiting run looks again while it is still silent.
constexpr std::chrono::milliseconds kRetryInterval{5};

enum class Attempt { kTaken, kBusy, kNoLocks };

Attempt Lock(int fd, int operation) {
  while (::flock(fd, operation) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Attempt::kBusy : Attempt::kNoLocks;
  }
  return Attempt::kTaken;
}

// Takes the lock on fd, waiting as long as another run holds it; says so
// once when the wait passes patience.
Attempt Wait(int fd, Console& notices, std::chrono::milliseconds patience) {
  const auto speak_at = std::chrono::steady_clock::now() + patience;
  Attempt attempt = Lock(fd, LOCK_EX | LOCK_NB);
  while (attempt == Attempt::kBusy && std::chrono::steady_clock::now() < speak_at) {
    std::this_thread::sleep_for(kRetryInterval);
    attempt = Lock(fd, LOCK_EX | LOCK_NB);
  }
  if (attempt == Attempt::kBusy) {
    notices.Write(text::kWaitNotice);
    attempt = Lock(fd, LOCK_EX);
  }
  return attempt;
}

// True when name still leads to the file open on fd.
bool StillNamed(int fd, const std::string& name) {
  struct stat of_fd, of_name;
  return ::fstat(fd, &of_fd) == 0 && ::stat(name.c_str(), &of_name) == 0 &&
         of_fd.st_dev == of_name.st_dev && of_fd.st_ino == of_name.st_ino;
}

}  // namespace

RunLock RunLock::Take(const std::string& folder, Console& notices,
                      std::chrono::milliseconds patience) {
  // The folder, never the input: an open FIFO, even one never read, counts
  // as its reader and would let a writer write and leave before the run
  // opens it.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return RunLock(-1, errno == EACCES);
  if (Wait(fd, notices, patience) == Attempt::kTaken) return RunLock(fd, false);
  // Nothing was read or written through it, so its close has nothing to lose.
  ::close(fd);
  return RunLock(-1, false);
}

RunLock RunLock::TakeOnOutput(RealDisk& disk, const std::string& name, Console& notices,
                              Status* failed, std::chrono::milliseconds patience) {
  for (;;) {
    int output = -1;
    *failed = disk.OpenAhead(name, &output);
    if (!failed->ok()) return RunLock(-1, true);
    // A descriptor of its own on the same open file: the lock lasts until
    // the run ends, also after the run has closed its output.
    const int fd = ::fcntl(output, F_DUPFD_CLOEXEC, 3);
    if (fd < 0) {
      *failed = Status::IoError(FileOp::kOpen, name, errno);
      return RunLock(-1, true);
    }
    if (Wait(fd, notices, patience) != Attempt::kTaken) {
      ::close(fd);
      return RunLock(-1, true);
    }
    if (StillNamed(fd, name)) return RunLock(fd, true);
    // The run before renamed or removed it while this one waited.
    ::close(fd);
  }
}

RunLock& RunLock::operator=(RunLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    folder_unreadable_ = other.folder_unreadable_;
    other.fd_ = -1;
  }
  return *this;
}

RunLock::~RunLock() {
  // A folder or an output opened only to be locked: closing it only
  // releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace qaro
