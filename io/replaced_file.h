// A whole file written anew so that whoever reads it meanwhile, and whatever
// stops the writing half way (a full disk, a size limit, a killed process),
// finds either its old text or the new one, never a part: the new text goes
// to a fresh file beside it, which is renamed over it once complete. Other
// runs in the folder may read the file at any moment (qaro-net -o
// CUBE_IN.TXT while qaro solves there).
#ifndef QARO_IO_REPLACED_FILE_H_
#define QARO_IO_REPLACED_FILE_H_

#include <string>
#include <string_view>

#include "io/status.h"

namespace qaro {

// How long a fresh file stays untouched before a later run takes it for
// one that a killed run left.
inline constexpr long kStaleFreshSeconds = 3600;

// Puts text in the named file of the real file system. A link is followed
// to the file it names, which is replaced and the link kept; links that
// never end are refused (ELOOP) and left as they are. A new file gets the
// permissions a created one would; an existing one keeps its own, its owner
// and its group, and is refused (EPERM) where they cannot be kept. A name
// that is no regular file (a device, a FIFO) is written in place, since
// nothing can stand in its stead. The fresh file is named after the file,
// hidden and cut to fit; a failure, SIGINT, SIGTERM or SIGHUP leaves no
// fresh file behind, and fresh files of the same name that a killed run
// left are removed once they are older than kStaleFreshSeconds. A failure
// names name.
Status ReplaceWholeFile(const std::string& name, std::string_view text);

}  // namespace qaro

#endif  // QARO_IO_REPLACED_FILE_H_
