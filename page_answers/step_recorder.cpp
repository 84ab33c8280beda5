#include "page_answers/step_recorder.h"

namespace qaro {

void StepRecorder::SubStepBegun(std::string_view name, std::string_view heading) {
  steps_.push_back(RecordedStep{std::string(name), std::string(heading), {}, {}});
}

void StepRecorder::ReportWritten(std::string_view text) { current_text().append(text); }

void StepRecorder::TurnMade(Turn turn) {
  // The run reports a turn once its token is in the report, so the token
  // ends the text written so far.
  const std::string& text = current_text();
  std::size_t token = TextToken(turn).size();
  std::size_t offset = text.size() >= token ? text.size() - token : 0;
  if (!steps_.empty()) steps_.back().turns.push_back(RecordedTurn{turn, offset});
}

}  // namespace qaro
