// Where the pieces a sub-step brings home stand in a position the page
// shows: each found by its colours (those of the centres of its home's
// faces), so that the view can outline the piece where it is and its home
// apart.
#ifndef QARO_PAGE_ANSWERS_PIECE_CELLS_H_
#define QARO_PAGE_ANSWERS_PIECE_CELLS_H_

#include <string>
#include <string_view>

namespace qaro {

// The net cells [[row, column], ...] that show, in the position of the 54
// codes of a pos value, the pieces whose homes the sub-step named step
// ("I.a") brings home. A piece whose colours no cubie carries gives none;
// so do codes that are not 54 bytes long and a name of no such sub-step.
std::string PieceCellsAnswer(std::string_view codes, std::string_view step);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_PIECE_CELLS_H_
