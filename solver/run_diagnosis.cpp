#include "solver/run_diagnosis.h"

#include "net/input_hints.h"
#include "replay_page/plain_text.h"
#include "solver/run.h"
#include "text/report.h"
#include "text/stops.h"

namespace qaro {

std::string RunDiagnosis(const RunOutcome& outcome) {
  std::string diagnosis;
  // The reason of the stop is the page's red line; a terminal shows words,
  // not its markup.
  if (outcome.end == RunOutcome::End::kStopped) {
    diagnosis.append(PlainText(text::TextsOf(outcome.stop).message));
    diagnosis.append(text::kLineEnd);
  }
  // Standard output may go nowhere (a script's /dev/null): the failure is
  // said here as well.
  if (outcome.end == RunOutcome::End::kFileFailed) {
    diagnosis.append(outcome.status.Message());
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
