// Whole files in one call each, for the small programs around the run that
// read or write one file at a time: the file's bytes read up to a limit, and
// a file created with a text. Every operation is checked and a failure comes
// back as its Status.
#ifndef QARO_IO_WHOLE_FILE_H_
#define QARO_IO_WHOLE_FILE_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "io/disk.h"

namespace qaro {

// Reads the named file into *text, but no more than limit + 1 bytes, so that
// the caller can tell a file longer than limit.
Status ReadWholeFile(Disk& disk, const std::string& name, std::size_t limit, std::string* text);

// The same for a file already open, such as standard input; closes it.
Status ReadAll(ReadableFile& file, std::size_t limit, std::string* text);

// Creates the named file anew with text in it.
Status WriteWholeFile(Disk& disk, const std::string& name, std::string_view text);

}  // namespace qaro

#endif  // QARO_IO_WHOLE_FILE_H_
