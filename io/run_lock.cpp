#include "io/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

RunLock RunLock::Take(const std::string& folder, Console& notices,
                      std::chrono::milliseconds patience) {
  // The folder, never the input: an open FIFO, even one never read, counts
  // as its reader and would let a writer write and leave before the run
  // opens it.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return RunLock(-1);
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
  if (attempt == Attempt::kTaken) return RunLock(fd);
  // Nothing was read or written through it, so its close has nothing to lose.
  ::close(fd);
  return RunLock(-1);
}

RunLock::~RunLock() {
  // A folder opened only to be locked: closing it only releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace qaro
