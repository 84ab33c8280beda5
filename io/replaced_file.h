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

// Puts text in the named file of the real file system. A link is followed
// to the file it names, which is replaced and the link kept; a new file gets
// the permissions a created one would, an existing one keeps its own. A name
// that is no regular file (a device, a FIFO) is written in place, since
// nothing can stand in its stead. A failure names name and leaves no fresh
// file behind.
Status ReplaceWholeFile(const std::string& name, std::string_view text);

}  // namespace qaro

#endif  // QARO_IO_REPLACED_FILE_H_
