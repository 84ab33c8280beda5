// The state of one run, owned by the driver and handed to every sub-step:
// the cube data, the open output files, and the operations that every
// sub-step uses to write, to turn and to search. The run alone touches files.
#ifndef QARO_SOLVER_RUN_H_
#define QARO_SOLVER_RUN_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cube/cube.h"
#include "cube/turn.h"
#include "io/console.h"
#include "io/disk.h"
#include "io/gathered_file.h"
#include "net/net.h"
#include "solver/run_observer.h"
#include "text/stops.h"

namespace qaro {

inline constexpr char kInputFileName[] = "CUBE_IN.TXT";
inline constexpr char kReportFileName[] = "Rezolv.txt";
inline constexpr char kPageFileName[] = "Rezolv.htm";
inline constexpr char kLogFileName[] = "QARO.TMP";

// Ends the run early through the solver's error exit, with why.
struct SolverStopped {
  Stop stop;
  std::vector<Position> faulty;
};

// Ends the run at a failed file operation.
struct FileFailed {
  Status status;
};

class Run {
 public:
  // A run on the files of disk that writes its console text to console and
  // tells observer, when given, of its progress.
  Run(Disk& disk, Console& console, RunObserver* observer)
      : disk_(disk), console_(console), observer_(observer) {}

  // Reads the input net. Its failure comes back as a value instead of
  // ending the run by unwinding, because it is the one failure that a user
  // meets often (no CUBE_IN.TXT in the folder) and nothing is open yet.
  Status LoadInput();
  // The steps that open the output files, in the order of the run: create
  // the report, write the page head, create the move log.
  void CreateReport();
  void BeginPage();
  void CreateLog();
  // Completes the page with the copied log, closes the report and appends
  // the closing picture.
  void Finish();

  // Tells the observer that the named sub-step begins.
  void BeginSubStep(std::string_view name, std::string_view heading);

  // Report text: without a line end, with one, and a line end alone.
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  void EndLine();

  // Makes the turn, after writing its tokens to report, log and page.
  void MakeTurn(Turn turn);
  // Makes the turns of a sequence, left to right.
  void Perform(Moves moves);

  // Where the piece of home (the goal cubie there) is now: every position is
  // scanned and the last match wins; (0, 0, 0) when none matches.
  Position Search(Position home) const;

  // The colour of the centre of face ('F', 'B', 'L', 'R', 'U' or 'D').
  char FaceColour(char face) const;
  // The facet of the cubie now at p that points to face.
  char Facet(Position p, char face) const;
  // True when the cubie at p is the goal cubie there, facet for facet.
  bool IsHome(Position p) const { return data.cube_state.at(p) == data.goal_state.at(p); }

  // Appends the picture of the cube to the report, a stretch of its own.
  void ReportCheckpoint();
  // Writes "Eroare" to report and console, ends the page with the stop's
  // message. faulty names the places of the pieces that keep the cube from
  // being finished, as it stands now, when the sub-step can tell which.
  [[noreturn]] void ErrorExit(Stop stop, std::vector<Position> faulty = {});

  // The net, cube, goal and applet codes read from the input; every picture
  // redraws the net's face cells from the cube, its frame stays as read.
  CubeData data;
  // The input's first bytes as read, up to the hints' bound, for hints on
  // its form.
  std::string input_start;

 private:
  // Ends a failed file operation's run; does nothing on success. Inline,
  // so that the checks of the hundreds of gathered token writes cost nothing.
  void Check(const Status& status) {
    if (!status.ok()) Fail(status);
  }
  // Hands every other open file what the run gave it, then ends the run.
  [[noreturn]] void Fail(const Status& status);
  // Checks the opening of file and starts gathering its text.
  void Open(const Status& status, std::unique_ptr<WritableFile>& file, GatheredFile& gathered);
  // Copies the move log's bytes, read back from it, into the page and
  // closes the log.
  void CopyLog();

  Disk& disk_;
  Console& console_;
  RunObserver* observer_;
  GatheredFile report_file_;
  GatheredFile page_file_;
  GatheredFile log_file_;
  // Bytes written to the log: the copy never reads more, so a log that is
  // a link to an endless device cannot hang the run.
  std::size_t log_size_ = 0;
  // From the log's creation on; the error exit leaves it open.
  bool log_open_ = false;
};

}  // namespace qaro

#endif  // QARO_SOLVER_RUN_H_
