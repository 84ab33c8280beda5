// The state of one run, owned by the driver and handed to every phase: the
// cube data, the search result, the twist tables, the open output files, and
// the operations that every phase uses to write and to turn.
#ifndef QARO_SOLVER_RUN_H_
#define QARO_SOLVER_RUN_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cube/cube.h"
#include "cube/turn.h"
#include "io/console.h"
#include "io/disk.h"
#include "net/net.h"
#include "solver/run_observer.h"

namespace qaro {

inline constexpr char kInputFileName[] = "CUBE_IN.TXT";
inline constexpr char kReportFileName[] = "Rezolv.txt";
inline constexpr char kPageFileName[] = "Rezolv.htm";
inline constexpr char kLogFileName[] = "QARO.TMP";
inline constexpr char kProgramName[] = "QARO";
inline constexpr char kProgramVersion[] = "1.05";

// Ends the run early through the solver's error exit, with its message.
struct SolverStopped {
  std::string_view message;
};

// Ends the run at a failed file operation.
struct FileFailed {
  Status status;
};

// One twist value (0, 1 or 2) per back corner, indexed [x][y] from 1; only
// the four corner cells are ever written.
class TwistTable {
 public:
  std::uint8_t& at(int x, int y) { return cells_[x - 1][y - 1]; }
  bool AllZero() const;

 private:
  std::array<std::array<std::uint8_t, 3>, 3> cells_{};
};

// The outcome of the twist search: three operations 0 to 4, or (5, 5, 5).
struct TwistChoice {
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  std::uint8_t c = 0;
};

// The run: the loaded cube data and everything the steps after loading use.
class Run : public CubeData {
 public:
  // A run on the files of disk that writes its console text to console.
  Run(Disk& disk, Console& console, RunObserver* observer)
      : disk_(disk), console_(console), observer_(observer) {}

  // Ends the run with a failed status's message; does nothing on success.
  void Check(const Status& status);

  // The steps that open the run's files, in the order of the run: load the
  // input net, create the report, write the page head, create the move log.
  void LoadInput();
  void CreateReport();
  void BeginPage();
  void CreateLog();
  // Completes the page, closes the report and appends the closing picture.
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

  // Searches the piece of home (the goal cubie there) into where.
  void Search(Position home);

  // The colour of the centre of face ('F', 'B', 'L', 'R', 'U' or 'D').
  char FaceColour(char face) const;
  // The facet of the cubie now at p that points to face.
  char Facet(Position p, char face) const;
  // True when the cubie at p is the goal cubie there, facet for facet.
  bool IsHome(Position p) const { return cube_state.at(p) == goal_state.at(p); }

  // Closes the report, appends the picture of the cube, reopens the report.
  void ReportCheckpoint();
  // Writes "Eroare" to report and console, finishes the page with message.
  [[noreturn]] void ErrorExit(std::string_view message);

  // The first block of the input file, for hints on its form.
  std::string input_start;
  // The result of the last search; only a search changes it.
  Position where;
  // III.b: the twists read off the back corners, the copy that each test of
  // the search works on, and the search's outcome.
  TwistTable twist_table;
  TwistTable twist_scratch;
  TwistChoice twist_choice;

 private:
  void CloseReport();
  // Closes the report and appends the picture of the cube to it.
  void CloseReportAndAppendPicture();

  Disk& disk_;
  Console& console_;
  RunObserver* observer_;
  std::unique_ptr<WritableFile> report_file_;
  std::unique_ptr<WritableFile> page_file_;
  std::unique_ptr<WritableFile> log_file_;
  std::size_t log_size_ = 0;
};

}  // namespace qaro

#endif  // QARO_SOLVER_RUN_H_
