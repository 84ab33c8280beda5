// The process made safe for a run before the run opens any file: the three
// standard descriptors are open, so that no file of the run can take one of
// their numbers, and a write to a closed pipe or past the file-size limit
// fails with an error number instead of ending the process.
#ifndef QARO_IO_PROCESS_SETUP_H_
#define QARO_IO_PROCESS_SETUP_H_

#include "io/status.h"

namespace qaro {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed.
Status OpenClosedStandardDescriptors();

// Ignores SIGPIPE and SIGXFSZ, so that the writes that meet them fail with
// EPIPE and EFBIG.
void IgnoreWriteSignals();

}  // namespace qaro

#endif  // QARO_IO_PROCESS_SETUP_H_
