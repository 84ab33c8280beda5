// One whole run of the program in memory on a given input net, and the
// judgement of what it left behind. A run may end in only two ways: normally,
// with the closing picture showing a solved cube, or through the solver's
// error exit, with "Eroare" in the report and on the console and one of the
// solver's messages in red at the end of the page. Anything else is a fault.
#ifndef QARO_FUZZ_RUN_CHECK_H_
#define QARO_FUZZ_RUN_CHECK_H_

#include <string>
#include <string_view>

#include "io/memory_disk.h"
#include "tests/support/output_texts.h"

namespace qaro::fuzz {

// The messages of the error exit, in the order in which a run can meet them.
using test::kSameColourMessage;
using test::kNotACubeMessage;
using test::kCornerTwistMessage;
using test::kEdgePositionMessage;
using test::kEdgeOrientationMessage;

// What a sound run ended with.
struct RunOutcome {
  bool error_exit = false;
  std::string message;        // the page's red message; empty on a normal end
  std::string start_picture;  // the report's first picture, 126 bytes
};

// The fault in what one run left (exit code, files, console), or an empty
// text when the run is sound; outcome then tells how it ended.
std::string OutcomeFault(int exit_code, const MemoryDisk& disk,
                         const std::string& console, RunOutcome& outcome);

// Runs the program on input as "CUBE_IN.TXT" in a fresh disk and gives the
// outcome; on a fault it describes the fault and the input and aborts.
RunOutcome RunAndCheck(std::string_view input);

// Describes what went wrong, with the input in escaped form, and aborts.
[[noreturn]] void Abort(std::string_view fault, std::string_view input);

}  // namespace qaro::fuzz

#endif  // QARO_FUZZ_RUN_CHECK_H_
