// Whether two names of a run are one file, by device and inode after
// following links, so that a run never writes one of its files over its
// input or over another of its outputs.
#ifndef QARO_IO_FILE_IDENTITY_H_
#define QARO_IO_FILE_IDENTITY_H_

#include <optional>
#include <string>
#include <vector>

namespace qaro {

// Two names of one file: name comes later in the list than same_as.
struct SharedFile {
  std::string name;
  std::string same_as;

  // The Romanian console line that refuses the run, without its line end.
  std::string Message() const;
};

// The first name that is the same file as a name before it in names. A name
// that does not exist, or cannot be looked at, is passed over: the run meets
// it when it opens it.
std::optional<SharedFile> FindSharedFile(const std::vector<std::string>& names);

}  // namespace qaro

#endif  // QARO_IO_FILE_IDENTITY_H_
