#include "solver/main.h"

#include <memory>

#include "solver/run.h"
#include "solver/steps.h"
#include "text/report.h"

namespace qaro {

namespace {

void WriteReportHead(Run& run) {
  run.Write(text::kReportTitle);
  run.Write(text::kProgramName);
  run.Write(" ");
  run.WriteLine(text::kProgramVersion);
  run.EndLine();
  run.WriteLine(text::kStartHeading);
  run.ReportCheckpoint();
  run.EndLine();
  run.WriteLine(text::kPas0Heading);
}

// Everything after the input is read.
void RunOnInput(Run& run) {
  run.CreateReport();
  WriteReportHead(run);
  run.BeginPage();
  RunSubSteps(run);
  run.Finish();
}

}  // namespace

RunOutcome Main(Disk& disk, Console& console, RunObserver* observer) {
  // The run's state is large; it lives on the heap, not on a small stack.
  auto run = std::make_unique<Run>(disk, console, observer);
  RunOutcome outcome;
  Status failed = run->LoadInput();
  if (failed.ok()) {
    try {
      RunOnInput(*run);
    } catch (const SolverStopped& stop) {
      outcome.end = RunOutcome::End::kStopped;
      outcome.stop = stop.stop;
      outcome.faulty = stop.faulty;
    } catch (const FileFailed& failure) {
      failed = failure.status;
    }
  }
  if (!failed.ok()) {
    console.Write(failed.Message() + "\r\n");
    outcome.end = RunOutcome::End::kFileFailed;
    outcome.status = failed;
  }
  outcome.input_start = std::move(run->input_start);
  return outcome;
}

}  // namespace qaro
