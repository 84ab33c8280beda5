#include "io/replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "io/file_identity.h"
#include "io/real_disk.h"
#include "io/whole_file.h"

namespace qaro {

namespace {

// The fresh file's name beside target: hidden, and unique by mkstemp's six
// letters.
std::string FreshPattern(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + base + ".XXXXXX";
}

// The permissions of a file that open(name, O_CREAT, 0666) would create.
mode_t CreatedMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes, flushes to the disk and closes the fresh file fd; the first
// failure comes back.
Status Fill(int fd, const std::string& name, std::string_view text, mode_t mode) {
  Status status;
  if (::fchmod(fd, mode) != 0) status = Status::IoError(FileOp::kCreate, name, errno);
  if (status.ok()) status = WriteAll(fd, name, text);
  // The rename must never put in place a file whose bytes are still only
  // in memory.
  if (status.ok() && ::fsync(fd) != 0) status = Status::IoError(FileOp::kWrite, name, errno);
  if (::close(fd) != 0 && status.ok()) status = Status::IoError(FileOp::kClose, name, errno);
  return status;
}

}  // namespace

Status ReplaceWholeFile(const std::string& name, std::string_view text) {
  std::string target = LandingPath(name);
  if (target.empty()) target = name;
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    RealDisk disk;
    return WriteWholeFile(disk, name, text);
  }
  std::string fresh = FreshPattern(target);
  const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
  if (fd < 0) return Status::IoError(FileOp::kCreate, name, errno);
  Status status = Fill(fd, name, text, exists ? st.st_mode & 07777 : CreatedMode());
  if (status.ok() && ::rename(fresh.c_str(), target.c_str()) != 0) {
    status = Status::IoError(FileOp::kReplace, name, errno);
  }
  if (!status.ok()) ::unlink(fresh.c_str());
  return status;
}

}  // namespace qaro
