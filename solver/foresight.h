// What a run of qaro will end with on a net, known before the net is saved:
// the whole run made in memory, so that the tutor page's painting and
// qaro-net judge a net by the program's own checks, Pas 0 and Phase III
// alike, with no second set of rules.
#ifndef QARO_SOLVER_FORESIGHT_H_
#define QARO_SOLVER_FORESIGHT_H_

#include <string>
#include <string_view>

#include "text/stops.h"

namespace qaro {

// How a run on input, as the bytes of CUBE_IN.TXT, stops; kNone when it
// solves the cube.
Stop ForeseenStop(std::string_view input);

// What qaro-net says on standard error of a net that qaro will stop on,
// each line with CR LF: what qaro will say, and what that means for a real
// cube. Empty for kNone.
std::string StopWarning(Stop stop);

}  // namespace qaro

#endif  // QARO_SOLVER_FORESIGHT_H_
