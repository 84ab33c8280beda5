#include "solver/run_diagnosis.h"

#include "net/input_hints.h"
#include "solver/run.h"
#include "text/report.h"
#include "text/stops.h"

namespace qaro {

std::string RunDiagnosis(const RunOutcome& outcome) {
  std::string diagnosis;
  if (outcome.end == RunOutcome::End::kStopped) {
    diagnosis.append(text::TextsOf(outcome.stop).message);
    diagnosis.append(text::kLineEnd);
  }
  // A file failure with no input start may be the input itself failing,
  // whose form is then unknown; an empty input that was read is still hinted.
  if (outcome.end == RunOutcome::End::kFileFailed && outcome.input_start.empty()) {
    return diagnosis;
  }
  for (const std::string& hint : InputHints(outcome.input_start, kInputFileName)) {
    diagnosis.append(hint);
    diagnosis.append(text::kLineEnd);
  }
  return diagnosis;
}

}  // namespace qaro
