#include "io/process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace qaro {

namespace {

constexpr char kNullDevice[] = "/dev/null";

bool IsClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

Status OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (!IsClosed(fd)) continue;
    // Every lower descriptor is open by now, so open takes exactly this one.
    // It stays open for the whole run and is inherited like any standard
    // descriptor.
    if (::open(kNullDevice, O_RDWR) < 0) {
      return Status::IoError(FileOp::kOpen, kNullDevice, errno);
    }
  }
  return Status();
}

void IgnoreWriteSignals() {
  // signal fails only for a signal number that does not exist.
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace qaro
