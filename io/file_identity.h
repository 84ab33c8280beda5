// Whether two names of a run are one file, so that a run never writes one of
// its files over its input or over another of its outputs. A name is
// followed through its links to the path that opening it lands on, even
// when nothing is there yet: two outputs that would create one file are as
// much one file as two names of an existing one.
#ifndef QARO_IO_FILE_IDENTITY_H_
#define QARO_IO_FILE_IDENTITY_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qaro {

// Two names of one file: name comes later in the list than same_as.
struct SharedFile {
  std::string name;
  std::string same_as;

  // The Romanian console line that refuses the run, without its line end;
  // the names as Printable shows them.
  std::string Message() const;
};

// The first name that lands on the same file as a name before it in names:
// one existing file (device and inode, so hard links count), or one entry
// that does not exist yet (its folder's device and inode, and its last
// name). A name whose links cannot be followed to the end is passed over:
// the run meets it when it opens it.
std::optional<SharedFile> FindSharedFile(const std::vector<std::string>& names);

// The name in names that the open descriptor fd, a standard stream, is the
// file of, when it is a regular file (qaro > Rezolv.txt): the run's console
// text would otherwise be written into it. The stream is named stream_name.
std::optional<SharedFile> FindSharedStream(const std::vector<std::string>& names, int fd,
                                           std::string_view stream_name);

// The path that opening name lands on: every link followed to its last
// target, existing or not. Empty when the links do not end (a loop, or too
// many).
std::string LandingPath(const std::string& name);

}  // namespace qaro

#endif  // QARO_IO_FILE_IDENTITY_H_
