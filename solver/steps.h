// The method as data: one table of the sub-steps that the driver runs in
// order, from the Pas 0 checks to III.d. A row names its sub-step, its phase,
// its heading and whether the heading ends its line, the procedure that does
// the work with the row of that procedure's own table, the places of the
// pieces it brings home, which the tutor page shows, and how the sub-step
// ends in the report.
#ifndef QARO_SOLVER_STEPS_H_
#define QARO_SOLVER_STEPS_H_

#include <span>
#include <string_view>

#include "solver/run.h"

namespace qaro {

// The phases of the method; a phase's heading opens its first sub-step.
enum class Phase { kPas0, kI, kII, kIII };

// How a heading ends: with a line end, or leaving the line open for the
// text that follows.
enum class HeadingEnd { kLineEnd, kOpen };

// How a sub-step ends once its work is done: line ends, then the picture of
// the cube when the report shows one there.
struct SubStepEnding {
  int line_ends;
  bool picture;
};

// A sub-step's work: row picks the row of the procedure's table, for the
// procedures that are one shape for several sub-steps.
using SubStepWork = void (*)(Run& run, int row);

// One sub-step of the method.
struct SubStep {
  Phase phase;
  std::string_view name;     // "I.a"; the page shows it
  std::string_view heading;  // empty for the Pas 0 checks, which write none
  HeadingEnd heading_end;
  SubStepWork work;
  int row;
  // The places of the pieces it brings home: one for phases I and II, the
  // back layer's corners or edges for phase III, none for the Pas 0 checks.
  std::span<const Position> pieces;
  SubStepEnding ending;
};

// Every sub-step, in the order of the run.
std::span<const SubStep> SubSteps();

// The sub-step of that name, or none.
const SubStep* SubStepNamed(std::string_view name);

// The face that a person holding the cube looks at while a phase works: the
// front until the back layer is all that is left, then the back.
char FaceWorked(Phase phase);

// Runs one sub-step after one of phase previous: the observer is told, a new
// phase creates the move log when Pas 0 is behind it and writes its heading,
// then come the sub-step's heading, its work and its ending.
void RunSubStep(Run& run, const SubStep& step, Phase previous);

// Runs every sub-step in order.
void RunSubSteps(Run& run);

}  // namespace qaro

#endif  // QARO_SOLVER_STEPS_H_
