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

int Main(Disk& disk, Console& console) {
  auto run = std::make_unique<Run>(disk, console);
  try {
    RunSteps(*run);
  } catch (const RunEnd& end) {
    if (!end.status.ok()) {
      console.Write(end.status.Message() + "\r\n");
      return 1;
    }
  }
  return 0;
}

}  // namespace qaro
