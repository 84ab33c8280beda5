// The applet page "Rezolv.htm": its head with the start position, the move
// value that the turns fill while the solver runs, and the closing part with
// the button legend and either the copied move log or the error message.
#ifndef QARO_PAGE_PAGE_H_
#define QARO_PAGE_PAGE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "io/disk.h"
#include "net/net.h"

namespace qaro {

// Creates the page and writes its head, the start position and the opening
// of the move value. program is the program name, a blank and its version.
Status BeginPage(Disk& disk, const std::string& name, std::string_view program,
                 const AppletCodes& codes, std::unique_ptr<WritableFile>* page);

// Closes the move value, writes the legend, copies the move log into the page
// (an underscore as "-") and closes page and log. log_size is the number of
// bytes the run wrote to the log: the copy never reads past them.
Status FinishPage(Disk& disk, WritableFile& page, WritableFile& log,
                  const std::string& log_name, std::size_t log_size);

// Closes the move value, writes the legend and the message in red in place of
// the move list, and closes the page.
Status FinishPageWithError(WritableFile& page, std::string_view message);

}  // namespace qaro

#endif  // QARO_PAGE_PAGE_H_
