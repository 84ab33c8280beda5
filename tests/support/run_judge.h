// The judge of one whole run in memory: what the run left (exit code, files,
// console) must be a sound end, checked against the test model of the net.
// A run may end in only two ways: normally, with the log's turns solving
// the start picture in the test model and every output telling the same
// turns; or through the solver's error exit, with one of the solver's
// messages, and with the cube, replayed in the model, in the shape that the
// sub-step giving that message stops at. Anything else is a fault. The
// property tests and both fuzz harnesses judge their runs here.
#ifndef QARO_TESTS_SUPPORT_RUN_JUDGE_H_
#define QARO_TESTS_SUPPORT_RUN_JUDGE_H_

#include <string>
#include <string_view>

#include "io/memory_disk.h"
#include "tests/support/net_model.h"

namespace qaro::test {

// What one run in memory left behind.
struct FinishedRun {
  int exit_code = 0;
  MemoryDisk disk;
  MemoryConsole console;
  // The named file, created empty when the run left none.
  std::string& File(const char* name) { return disk.files[name]; }
};

// Runs the program on input as "CUBE_IN.TXT" in a fresh disk.
FinishedRun RunInMemory(std::string_view input);

// How a run ended, and the faults found in it.
struct Verdict {
  // One fault per line; empty when the run is sound.
  std::string faults;
  // The page's red message; empty on a normal end.
  std::string message;
  // The report's first picture, as the run read the net.
  std::string start_picture;
  // The turns of the move log.
  Moves moves;
};

// Judges what run left, given the input it was run on.
Verdict Judge(const FinishedRun& run, std::string_view input);

// Runs and judges; on a fault, describes it with the input and aborts, as
// a fuzz target must.
Verdict RunAndCheck(std::string_view input);

// Describes what went wrong, with the input in escaped form, and aborts.
[[noreturn]] void Abort(std::string_view fault, std::string_view input);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_RUN_JUDGE_H_
