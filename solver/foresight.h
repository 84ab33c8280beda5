// What a run of qaro will end with on a net, known before the net is saved:
// the whole run made in memory, so that the tutor page's painting and
// solving, the scanner's face fix and qaro-net judge a net by the program's
// own checks, Pas 0 and Phase III alike, with no second set of rules.
#ifndef QARO_SOLVER_FORESIGHT_H_
#define QARO_SOLVER_FORESIGHT_H_

#include <string>
#include <string_view>

#include "io/memory_disk.h"
#include "solver/main.h"
#include "solver/run_observer.h"
#include "text/stops.h"

namespace qaro {

// One whole run of qaro on input, as the bytes of CUBE_IN.TXT, made in
// memory: the files it left, what it wrote on the console and how it ended.
// observer, when given, is told of the run as Main tells it.
struct MemoryRun {
  explicit MemoryRun(std::string_view input, RunObserver* observer = nullptr);

  MemoryDisk disk;
  MemoryConsole console;
  RunOutcome outcome;
};

// How a run on input, as the bytes of CUBE_IN.TXT, stops; kNone when it
// solves the cube.
Stop ForeseenStop(std::string_view input);

// What qaro-net says on standard error of a net that qaro will stop on,
// each line with CR LF: what qaro will say, and what that means for a real
// cube. Empty for kNone.
std::string StopWarning(Stop stop);

}  // namespace qaro

#endif  // QARO_SOLVER_FORESIGHT_H_
