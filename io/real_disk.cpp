#include "io/real_disk.h"

#include <fcntl.h>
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

  Status Close() override { return CloseFile(name_, fd_); }

 private:
  std::string name_;
  int fd_;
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

Status OpenForWriting(const std::string& name, int flags, FileOp op,
                      std::unique_ptr<WritableFile>* file) {
  int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
  if (fd < 0) return Status::IoError(op, name, errno);
  *file = std::make_unique<PosixWritableFile>(name, fd);
  return Status();
}

}  // namespace

Status RealDisk::Create(const std::string& name,
                        std::unique_ptr<WritableFile>* file) {
  return OpenForWriting(name, O_CREAT | O_TRUNC, FileOp::kCreate, file);
}

Status RealDisk::OpenAppend(const std::string& name,
                            std::unique_ptr<WritableFile>* file) {
  return OpenForWriting(name, O_APPEND, FileOp::kOpen, file);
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
  return WriteAll(1, "<iesirea standard>", text);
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
