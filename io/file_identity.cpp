#include "io/file_identity.h"

#include <sys/stat.h>

#include <utility>

#include "text/console.h"
#include "text/fill.h"

namespace qaro {

namespace {

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> IdentityOf(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return std::nullopt;
  return Identity(st.st_dev, st.st_ino);
}

}  // namespace

std::string SharedFile::Message() const {
  return text::Fill(text::kSharedFile, {name, same_as});
}

std::optional<SharedFile> FindSharedFile(const std::vector<std::string>& names) {
  std::vector<std::pair<Identity, const std::string*>> seen;
  for (const std::string& name : names) {
    std::optional<Identity> identity = IdentityOf(name);
    if (!identity) continue;
    for (const auto& [earlier, earlier_name] : seen) {
      if (earlier == *identity) return SharedFile{name, *earlier_name};
    }
    seen.emplace_back(*identity, &name);
  }
  return std::nullopt;
}

}  // namespace qaro
