/*
 * Solves the given net from scratch with a recorder listening, then reads off the recorded steps
 * how many at the start needed no turn. Those that bring pieces home are listed as standing, and
 * the first step with turns is where following resumes. The full solve answer is embedded, so the
 * index "first" points into its steps.
 */
#include "page_answers/resume_answer.h"

#include <vector>

#include "solver/foresight.h"
#include "solver/steps.h"
#include "text/fill.h"
#include "text/follow.h"
#include "page_answers/byte_json.h"
#include "page_answers/core_answers.h"
#include "page_answers/step_recorder.h"

namespace qaro {

namespace {

// The Pas 0 checks bring no piece home, so they say nothing of what stands.
bool BringsPiecesHome(const RecordedStep& step) {
  // A step whose name has no row in the sub-step table is treated like a check and is not listed.
  const SubStep* row = SubStepNamed(step.name);
  return row != nullptr && row->phase != Phase::kPas0;
}

std::string Said(const std::vector<RecordedStep>& steps, std::size_t first,
                 const std::vector<const RecordedStep*>& standing) {
  // This test must come first: when all steps are done, steps[first] would lie past the end.
  if (first == steps.size()) return std::string(text::kResumeSolved);
  if (standing.empty()) return text::Fill(text::kResumeFromStart, {steps[first].name});
  std::string names;
  for (const RecordedStep* step : standing) {
    if (!names.empty()) names.append(text::kListSeparator);
    names.append(step->name);
  }
  return text::Fill(text::kResumeFrom, {names, steps[first].name});
}

}  // namespace

std::string ResumeAnswer(std::string_view net) {
  StepRecorder recorder;
  const MemoryRun run(net, &recorder);
  const bool solved = run.outcome.end == RunOutcome::End::kSolved;
  const std::vector<RecordedStep>& steps = recorder.steps();
  std::vector<const RecordedStep*> standing;
  std::size_t first = 0;
  if (solved) {
    // Only the leading steps count. With 0, 0, 3 and 0 turns, first becomes 2, and the last step
    // is not standing although it makes no turn. Checks advance first too, so it can exceed the
    // number of standing entries.
    while (first < steps.size() && steps[first].turns.empty()) {
      if (BringsPiecesHome(steps[first])) standing.push_back(&steps[first]);
      ++first;
    }
  }
  std::string out = "{\"solve\":" + RunAnswer(net, run, recorder) + ",\"standing\":[";
  for (std::size_t i = 0; i < standing.size(); ++i) {
    if (i > 0) out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "name", standing[i]->name);
    out.push_back(',');
    AppendJsonField(out, "heading", standing[i]->heading);
    out.push_back('}');
  }
  out.append("],\"first\":" + std::to_string(first) + ",");
  AppendJsonField(out, "first_name",
                  solved && first < steps.size() ? std::string_view(steps[first].name) : "");
  out.append(",\"said\":");
  AppendJsonText(out, solved ? Said(steps, first, standing) : std::string());
  out.push_back('}');
  return out;
}

}  // namespace qaro
