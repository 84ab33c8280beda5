// The whole run: load the net, write the report head and the page head,
// validate, solve phase by phase, and finish the page and the report.
#ifndef QARO_SOLVER_MAIN_H_
#define QARO_SOLVER_MAIN_H_

#include "io/disk.h"

namespace qaro {

// Runs the program once on the files of disk. Gives 0 after a normal run and
// after the solver's own error exit, and 1 after a failed file operation,
// whose message then goes to console.
int Main(Disk& disk, Console& console);

}  // namespace qaro

#endif  // QARO_SOLVER_MAIN_H_
