// Whether two names of a run are one file, so that a run never writes one of
// its files over its input or over another of its outputs. A name is
// followed through its links to the path that opening it lands on, even
// when nothing is there yet: two outputs that would create one file are as
// much one file as two names of an existing one.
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

// The first name that lands on the same file as a name before it in names:
// one existing file (device and inode, so hard links count), or one path
// that does not exist yet. A name whose links cannot be followed to the end
// is passed over: the run meets it when it opens it.
std::optional<SharedFile> FindSharedFile(const std::vector<std::string>& names);

// The path that opening name lands on: every link followed to its last
// target, existing or not, with the folder of that target made absolute when
// it exists. Empty when the links do not end (a loop, or too many).
std::string LandingPath(const std::string& name);

}  // namespace qaro

#endif  // QARO_IO_FILE_IDENTITY_H_
