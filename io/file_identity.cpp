#include "io/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <utility>

#include "io/printable.h"
#include "text/console.h"
#include "text/fill.h"

namespace qaro {

namespace {

// As many links as the system itself follows in one open.
constexpr int kLinkHops = 40;

// Where a name lands: an existing file by device and inode, or the entry
// that opening for writing would create: its folder by device and inode
// (any path to the folder, a bind mount of it too, is the same folder) and
// its last name. A path whose folder is missing is kept as written.
struct Landing {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string path;

  bool operator==(const Landing& other) const {
    if (exists != other.exists) return false;
    return device == other.device && inode == other.inode && path == other.path;
  }
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<Landing> LandingOf(const std::string& name) {
  const std::string path = LandingPath(name);
  if (path.empty()) return std::nullopt;
  Landing landing;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    landing.exists = true;
  } else if (::stat(FolderOf(path).c_str(), &st) == 0) {
    landing.path = BaseOf(path);
  } else {
    landing.path = path;
    return landing;
  }
  landing.device = st.st_dev;
  landing.inode = st.st_ino;
  return landing;
}

// An open descriptor as a landing, when it is a file a name may reach.
std::optional<Landing> DescriptorLanding(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  Landing landing;
  landing.exists = true;
  landing.device = st.st_dev;
  landing.inode = st.st_ino;
  return landing;
}

}  // namespace

std::string LandingPath(const std::string& name) {
  std::string path = name;
  for (int hop = 0;; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    if (hop == kLinkHops) return {};
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return {};
    const std::string read(target.data(), static_cast<std::size_t>(length));
    path = read.front() == '/' ? read : FolderOf(path) + "/" + read;
  }
  return path;
}

std::string SharedFile::Message() const {
  return text::Fill(text::kSharedFile, {Printable(name), Printable(same_as)});
}

std::optional<SharedFile> FindSharedFile(const std::vector<std::string>& names) {
  std::vector<std::pair<Landing, const std::string*>> seen;
  for (const std::string& name : names) {
    std::optional<Landing> landing = LandingOf(name);
    if (!landing) continue;
    for (const auto& [earlier, earlier_name] : seen) {
      if (earlier == *landing) return SharedFile{name, *earlier_name};
    }
    seen.emplace_back(std::move(*landing), &name);
  }
  return std::nullopt;
}

std::optional<SharedFile> FindSharedStream(const std::vector<std::string>& names, int fd,
                                           std::string_view stream_name) {
  const std::optional<Landing> stream = DescriptorLanding(fd);
  if (!stream) return std::nullopt;
  for (const std::string& name : names) {
    if (LandingOf(name) == stream) return SharedFile{std::string(stream_name), name};
  }
  return std::nullopt;
}

}  // namespace qaro
