// The applet page "Rezolv.htm" as text: its head with the start position and
// the opening of the move value that the turns fill while the solver runs,
// and the two ways it ends, with the copied move log or with the error
// message in red. Writing the texts to the file is the run's business.
#ifndef QARO_REPLAY_PAGE_PAGE_H_
#define QARO_REPLAY_PAGE_PAGE_H_

#include <string>
#include <string_view>

#include "net/net.h"

namespace qaro {

// Everything before the first turn's token: head lines, the pos value of the
// start position, and the opening of the move value.
std::string PageHead(const AppletCodes& codes);

// From the end of the move value to the line before the copied move list.
std::string MoveListOpening();

// Appends the move log's bytes as the page shows them: "_" as "-".
void AppendMoveList(std::string_view log, std::string& page);

// The lines after the copied move list.
std::string MoveListClosing();

// From the end of the move value to the end of the page, with message in red
// in place of the move list.
std::string ErrorEnding(std::string_view message);

}  // namespace qaro

#endif  // QARO_REPLAY_PAGE_PAGE_H_
