// What the page shows beside the cube: the run's report cut into its
// sub-steps, each with the turns it made and where each turn stands in its
// text. The report before the first sub-step (header and start picture) is
// kept apart.
#ifndef QARO_PAGE_ANSWERS_STEP_RECORDER_H_
#define QARO_PAGE_ANSWERS_STEP_RECORDER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "solver/run_observer.h"

namespace qaro {

// One turn of a sub-step and the offset of its token in the sub-step's text.
struct RecordedTurn {
  Turn turn;
  std::size_t offset;
};

// One sub-step as the report words it.
struct RecordedStep {
  std::string name;
  std::string heading;
  std::string text;
  std::vector<RecordedTurn> turns;
};

// Builds the sub-steps from the run's progress.
class StepRecorder : public RunObserver {
 public:
  void SubStepBegun(std::string_view name, std::string_view heading) override;
  void ReportWritten(std::string_view text) override;
  void TurnMade(Turn turn) override;

  // The report written before the first sub-step began.
  const std::string& head() const { return head_; }
  const std::vector<RecordedStep>& steps() const { return steps_; }

 private:
  std::string& current_text() { return steps_.empty() ? head_ : steps_.back().text; }

  std::string head_;
  std::vector<RecordedStep> steps_;
};

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_STEP_RECORDER_H_
