// What a run leaves on standard error: the reason it stopped or the file
// operation that failed, and the hints on the input's form. The program writes it after its run, and the tutor
// page shows the same bytes for a run in the browser.
#ifndef QARO_SOLVER_RUN_DIAGNOSIS_H_
#define QARO_SOLVER_RUN_DIAGNOSIS_H_

#include <string>

#include "solver/main.h"

namespace qaro {

// Standard error after the run of outcome, each line with CR LF: the
// message of an error exit as plain text, or the failed file operation's
// line, then a hint for each fault of the input's form.
std::string RunDiagnosis(const RunOutcome& outcome);

}  // namespace qaro

#endif  // QARO_SOLVER_RUN_DIAGNOSIS_H_
