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

  // The Romanian console line that refuses the run, without its line end;
  // the names as Printable shows them.
  std::string Message() const;
};

// Whether standard output takes part, after the names: the console text
// would otherwise be written into a file of the run (qaro > Rezolv.txt).
enum class WithStandardOutput { kNo, kYes };

// The first name that lands on the same file as a name before it in names:
// one existing file (device and inode, so hard links count), or one entry
// that does not exist yet (its folder's device and inode, and its last
// name). A name whose links cannot be followed to the end is passed over:
// the run meets it when it opens it. Standard output, when it takes part
// and is a regular file, comes last, named "<iesirea standard>".
std::optional<SharedFile> FindSharedFile(
    const std::vector<std::string>& names,
    WithStandardOutput with_standard_output = WithStandardOutput::kNo);

// The path that opening name lands on: every link followed to its last
// target, existing or not. Empty when the links do not end (a loop, or too
// many).
std::string LandingPath(const std::string& name);

}  // namespace qaro

#endif  // QARO_IO_FILE_IDENTITY_H_
