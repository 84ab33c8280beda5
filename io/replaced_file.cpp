#include "io/replaced_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "io/file_identity.h"
#include "io/real_disk.h"

namespace qaro {

namespace {

// mkstemp's six letters, which end the fresh file's name.
constexpr char kFreshLetters[] = "XXXXXX";
constexpr std::size_t kFreshLetterCount = sizeof kFreshLetters - 1;

// The signals that end a program from the terminal or by kill's default;
// the fresh file goes with the program.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The fresh file of this process, for the signal handler: set while it
// exists, empty otherwise. Written only while the signals are blocked.
char fresh_path[PATH_MAX + 1];

void RemoveFreshAndEnd(int signal_number) {
  if (fresh_path[0] != '\0') ::unlink(fresh_path);
  // SA_RESETHAND put the default back: the signal ends the process as it
  // would have, once this handler returns.
  ::raise(signal_number);
}

// The ending signals blocked for the life of the object, so that the fresh
// file's name and its existence change together as the handler sees them.
class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
    sigprocmask(SIG_BLOCK, &set, &before_);
  }
  ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

// The handler in place for the life of the object, on each ending signal
// that the program does not ignore (nohup's SIGHUP stays ignored).
class FreshFileGuard {
 public:
  FreshFileGuard() {
    struct sigaction removing = {};
    removing.sa_handler = RemoveFreshAndEnd;
    removing.sa_flags = SA_RESETHAND;
    sigemptyset(&removing.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], nullptr, &before_[i]);
      if (before_[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &removing, nullptr);
    }
  }
  ~FreshFileGuard() {
    Forget();
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &before_[i], nullptr);
    }
  }
  // Names the fresh file for the handler; call with the signals blocked.
  static void Name(const std::string& path) {
    std::memcpy(fresh_path, path.c_str(), path.size() + 1);
  }
  static void Forget() {
    SignalsBlocked blocked;
    fresh_path[0] = '\0';
  }

 private:
  struct sigaction before_[std::size(kEndingSignals)];
};

std::string FolderPart(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? "" : target.substr(0, slash + 1);
}

// The fresh files' names beside target start with this: a dot, so that
// they stay hidden, and the target's name, cut at a character's start where
// the whole name and the tail would pass the longest name a folder holds.
std::string FreshPrefix(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // The leading dot, the dot before the letters and the letters.
  const std::size_t room = NAME_MAX - 2 - kFreshLetterCount;
  if (base.size() > room) {
    std::size_t cut = room;
    // A UTF-8 character's later bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
    base.resize(cut);
  }
  return "." + base + ".";
}

bool IsFreshLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Fresh files of target left by a run that was killed (SIGKILL, a power
// cut): the prefix and six letters, a regular file of this user, untouched
// for longer than any run takes. A folder that cannot be listed keeps them.
void RemoveStaleFresh(const std::string& target) {
  const std::string folder = FolderPart(target);
  const std::string prefix = FreshPrefix(target);
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return;
  const time_t stale_before = std::time(nullptr) - kStaleFreshSeconds;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kFreshLetterCount ||
        name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    bool letters = true;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
      letters = letters && IsFreshLetter(name[i]);
    }
    struct stat st;
    if (!letters || ::fstatat(dirfd(listing), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < stale_before) {
      ::unlinkat(dirfd(listing), name.c_str(), 0);
    }
  }
  ::closedir(listing);
}

// The permissions of a file that open(name, O_CREAT, 0666) would create.
mode_t CreatedMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives the fresh file fd the old file's owner and group (old, when there
// is one) and mode, as far as they differ from its own.
Status TakeOver(int fd, const std::string& name, const struct stat* old) {
  if (::fchmod(fd, old != nullptr ? old->st_mode & 07777 : CreatedMode()) != 0) {
    return Status::IoError(FileOp::kCreate, name, errno);
  }
  if (old == nullptr) return Status();
  struct stat fresh;
  if (::fstat(fd, &fresh) != 0) return Status::IoError(FileOp::kCreate, name, errno);
  if (fresh.st_uid == old->st_uid && fresh.st_gid == old->st_gid) return Status();
  // Another owner's file is not made this user's: where the owner or group
  // cannot be kept, the old file stays as it was.
  if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
    return Status::IoError(FileOp::kReplace, name, errno);
  }
  // chown clears the set-user and set-group bits; the old file had them.
  if (::fchmod(fd, old->st_mode & 07777) != 0) return Status::IoError(FileOp::kCreate, name, errno);
  return Status();
}

// Writes, flushes to the disk and closes the fresh file fd; the first
// failure comes back.
Status Fill(int fd, const std::string& name, std::string_view text, const struct stat* old) {
  Status status = TakeOver(fd, name, old);
  if (status.ok()) status = WriteAll(fd, name, text);
  // The rename must never put in place a file whose bytes are still only
  // in memory.
  if (status.ok() && ::fsync(fd) != 0) status = Status::IoError(FileOp::kWrite, name, errno);
  if (::close(fd) != 0 && status.ok()) status = Status::IoError(FileOp::kClose, name, errno);
  return status;
}

// Writes a FIFO or a device as the shell's > does: a FIFO waits for its
// reader, who may well start after this program.
Status WriteInPlace(const std::string& name, std::string_view text) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Status::IoError(FileOp::kCreate, name, errno);
  Status status = WriteAll(fd, name, text);
  if (::close(fd) != 0 && status.ok()) status = Status::IoError(FileOp::kClose, name, errno);
  return status;
}

}  // namespace

Status ReplaceWholeFile(const std::string& name, std::string_view text) {
  // A loop of links is refused as the shell's > refuses it, and stays.
  const std::string target = LandingPath(name);
  if (target.empty()) return Status::IoError(FileOp::kCreate, name, ELOOP);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(name, text);
  RemoveStaleFresh(target);
  std::string fresh = FolderPart(target) + FreshPrefix(target) + kFreshLetters;
  if (fresh.size() > PATH_MAX) return Status::IoError(FileOp::kCreate, name, ENAMETOOLONG);
  FreshFileGuard guard;
  int fd = -1;
  {
    SignalsBlocked blocked;
    fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0) return Status::IoError(FileOp::kCreate, name, errno);
    FreshFileGuard::Name(fresh);
  }
  Status status = Fill(fd, name, text, exists ? &st : nullptr);
  SignalsBlocked blocked;
  if (status.ok() && ::rename(fresh.c_str(), target.c_str()) != 0) {
    status = Status::IoError(FileOp::kReplace, name, errno);
  }
  if (!status.ok()) ::unlink(fresh.c_str());
  fresh_path[0] = '\0';
  return status;
}

}  // namespace qaro
