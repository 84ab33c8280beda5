// The whole run: load the net, write the report head and the page head,
// validate, solve sub-step by sub-step, and finish the page and the report.
#ifndef QARO_SOLVER_MAIN_H_
#define QARO_SOLVER_MAIN_H_

#include <string>
#include <string_view>
#include <vector>

#include "cube/cube.h"

#include "io/console.h"
#include "io/disk.h"
#include "io/status.h"
#include "solver/run_observer.h"
#include "text/stops.h"

namespace qaro {

// How a run ended.
struct RunOutcome {
  enum class End {
    kSolved,       // every phase ran; the cube is solved
    kStopped,      // the solver's error exit, with why it stopped
    kFileFailed,   // a file operation failed, with its status
  };
  End end = End::kSolved;
  // kStopped: why; its message stands in red in the page.
  Stop stop = Stop::kNone;
  // kStopped in phase III: the places of the pieces that cannot be finished
  // (the twisted corners, the exchanged pair, the flipped edge), as the cube
  // stands at the stop; empty otherwise.
  std::vector<Position> faulty;
  // kFileFailed: what failed.
  Status status;
  // The first bytes of the input file (up to kHintedInputSize), for hints
  // on its form; empty when it could not be read.
  std::string input_start;

  // 0 after a solved cube and after the error exit, 1 after a file failure.
  int exit_code() const { return end == End::kFileFailed ? 1 : 0; }
};

// Runs the program once on the files of disk. A failed file operation's
// message goes to console. observer, when given, is told of every sub-step,
// report byte and turn.
RunOutcome Main(Disk& disk, Console& console, RunObserver* observer = nullptr);

}  // namespace qaro

#endif  // QARO_SOLVER_MAIN_H_
