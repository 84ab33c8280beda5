#include "solver/main.h"

#include <memory>
#include <string>

#include "solver/phases.h"
#include "solver/run.h"

namespace qaro {

namespace {

void WriteReportHead(Run& run) {
  run.WriteLine(std::string("Rezolvarea cubului RUBIK, generata de ") + kProgramName + " " +
                kProgramVersion);
  run.EndLine();
  run.WriteLine("Starea initiala:");
  run.ReportCheckpoint();
  run.EndLine();
  run.WriteLine("Pasul O: Verificarea grosiera");
}

void RunSteps(Run& run) {
  run.LoadInput();
  run.CreateReport();
  WriteReportHead(run);
  run.BeginPage();
  CheckCentreColours(run);
  CheckPieces(run);
  run.CreateLog();
  SolveFrontEdges(run);
  SolveFrontCorners(run);
  SolveMiddleSlice(run);
  PlaceLastCorners(run);
  OrientLastCorners(run);
  PlaceLastEdges(run);
  OrientLastEdges(run);
  run.Finish();
}

}  // namespace

RunOutcome Main(Disk& disk, Console& console, RunObserver* observer) {
  auto run = std::make_unique<Run>(disk, console, observer);
  RunOutcome outcome;
  try {
    RunSteps(*run);
  } catch (const SolverStopped& stop) {
    outcome.end = RunOutcome::End::kStopped;
    outcome.message = stop.message;
  } catch (const FileFailed& failure) {
    console.Write(failure.status.Message() + "\r\n");
    outcome.end = RunOutcome::End::kFileFailed;
    outcome.status = failure.status;
  }
  outcome.input_start = run->input_start;
  return outcome;
}

}  // namespace qaro
