// Whole files read in one call each, for the small programs around the run
// that read one file at a time: the file's bytes read up to a limit. Every
// operation is checked and a failure comes back as its Status.
#ifndef QARO_IO_WHOLE_FILE_H_
#define QARO_IO_WHOLE_FILE_H_

#include <cstddef>
#include <string>

#include "io/disk.h"

namespace qaro {

// Reads the named file into *text, but no more than limit + 1 bytes, so that
// the caller can tell a file longer than limit.
Status ReadWholeFile(Disk& disk, const std::string& name, std::size_t limit, std::string* text);

// The same for a file already open, such as standard input; closes it.
Status ReadAll(ReadableFile& file, std::size_t limit, std::string* text);

}  // namespace qaro

#endif  // QARO_IO_WHOLE_FILE_H_
