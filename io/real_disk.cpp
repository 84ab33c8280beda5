#include "io/real_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "text/console.h"

namespace qaro {

namespace {

// Closes fd once; the destructor then has nothing left to close.
Status CloseFile(const std::string& name, int& fd) {
  int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return Status::IoError(FileOp::kClose, name, errno);
  return Status();
}

class PosixWritableFile : public WritableFile {
 public:
  PosixWritableFile(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}
  ~PosixWritableFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  Status Append(std::string_view text) override { return WriteAll(fd_, name_, text); }

  Status ReadBack(char* buffer, std::size_t size, std::size_t* got) override {
    for (;;) {
      // pread leaves the writing offset alone; a FIFO or a device, which
      // has no offset, is read as it comes.
      ssize_t n = ::pread(fd_, buffer, size, static_cast<off_t>(read_offset_));
      if (n < 0 && errno == ESPIPE) n = ::read(fd_, buffer, size);
      if (n >= 0) {
        *got = static_cast<std::size_t>(n);
        read_offset_ += *got;
        return Status();
      }
      if (errno != EINTR) return Status::IoError(FileOp::kRead, name_, errno);
    }
  }

  Status Close() override { return CloseFile(name_, fd_); }

 private:
  std::string name_;
  int fd_;
  std::size_t read_offset_ = 0;
};

class PosixReadableFile : public ReadableFile {
 public:
  PosixReadableFile(std::string name, int fd, bool owned = true)
      : name_(std::move(name)), fd_(fd), owned_(owned) {}
  ~PosixReadableFile() override {
    if (fd_ >= 0 && owned_) ::close(fd_);
  }

  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    for (;;) {
      ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) {
        *got = static_cast<std::size_t>(n);
        return Status();
      }
      if (errno != EINTR) return Status::IoError(FileOp::kRead, name_, errno);
    }
  }

  Status Close() override {
    if (owned_) return CloseFile(name_, fd_);
    fd_ = -1;
    return Status();
  }

 private:
  std::string name_;
  int fd_;
  bool owned_;
};

// Opens name for writing without waiting for a FIFO's reader. A file only
// written then waits as a plain one would, since its reader is there; one
// also read back keeps not waiting, since the run itself is a reader of a
// FIFO opened so and would wait on itself.
int OpenForWriting(const std::string& name, int flags, ReadBack read_back) {
  const int access = read_back == ReadBack::kYes ? O_RDWR : O_WRONLY;
  const int fd = ::open(name.c_str(), access | O_NONBLOCK | O_CLOEXEC | flags, 0666);
  if (fd < 0 || read_back == ReadBack::kYes) return fd;
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Empties a file opened ahead, as O_TRUNC would have: a FIFO or a device
// has nothing to empty.
bool Empty(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  return !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) == 0;
}

}  // namespace

RealDisk::~RealDisk() {
  // Files opened ahead and never created were never written to.
  for (const auto& [name, ahead] : ahead_) {
    if (ahead.made) ::unlink(name.c_str());
    ::close(ahead.fd);
  }
}

Status RealDisk::Create(const std::string& name, ReadBack read_back,
                        std::unique_ptr<WritableFile>* file) {
  int fd = -1;
  if (auto ahead = ahead_.find(name); ahead != ahead_.end()) {
    fd = ahead->second.fd;
    ahead_.erase(ahead);
    if (!Empty(fd)) {
      const int error = errno;
      ::close(fd);
      return Status::IoError(FileOp::kCreate, name, error);
    }
  } else {
    fd = OpenForWriting(name, O_CREAT | O_TRUNC, read_back);
    if (fd < 0) return Status::IoError(FileOp::kCreate, name, errno);
  }
  *file = std::make_unique<PosixWritableFile>(name, fd);
  return Status();
}

Status RealDisk::OpenAhead(const std::string& name, int* fd) {
  bool made = true;
  *fd = OpenForWriting(name, O_CREAT | O_EXCL, ReadBack::kNo);
  if (*fd < 0 && errno == EEXIST) {
    made = false;
    *fd = OpenForWriting(name, O_CREAT, ReadBack::kNo);
  }
  if (*fd < 0) return Status::IoError(FileOp::kCreate, name, errno);
  // A second opening ahead replaces the first, which nothing has written.
  if (auto earlier = ahead_.find(name); earlier != ahead_.end()) ::close(earlier->second.fd);
  ahead_[name] = {*fd, made};
  return Status();
}

Status RealDisk::OpenRead(const std::string& name,
                          std::unique_ptr<ReadableFile>* file) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::IoError(FileOp::kOpen, name, errno);
  *file = std::make_unique<PosixReadableFile>(name, fd);
  return Status();
}

Status WriteAll(int fd, const std::string& name, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Status::IoError(FileOp::kWrite, name, errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return Status();
}

Status WriteStandardOutput(std::string_view text) {
  return WriteAll(1, std::string(text::kStandardOutputName), text);
}

std::unique_ptr<ReadableFile> StandardInput() {
  return std::make_unique<PosixReadableFile>(std::string(text::kStandardInputName), 0, false);
}

void RealConsole::Write(std::string_view text) {
  // Nothing is left to report a failing console to, so a short write ends
  // the attempt.
  while (!text.empty()) {
    ssize_t written = ::write(fd_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace qaro
