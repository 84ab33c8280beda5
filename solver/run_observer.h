// What the page build watches while a run solves: each sub-step as it
// begins, every byte the run puts into the report, and every turn. The
// program's own outputs do not depend on whether anyone watches.
#ifndef QARO_SOLVER_RUN_OBSERVER_H_
#define QARO_SOLVER_RUN_OBSERVER_H_

#include <string_view>

#include "cube/turn.h"

namespace qaro {

// Told of the run's progress, in the order in which it happens.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // A sub-step begins ("I.a", "III.d"); heading is its report heading, or
  // empty for the Pas 0 checks, which write none.
  virtual void SubStepBegun(std::string_view name, std::string_view heading) = 0;
  // Bytes appended to the report: text, tokens and pictures alike.
  virtual void ReportWritten(std::string_view text) = 0;
  // A turn was made, after its tokens were written.
  virtual void TurnMade(Turn turn) = 0;
};

}  // namespace qaro

#endif  // QARO_SOLVER_RUN_OBSERVER_H_
