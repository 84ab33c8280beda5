#include "programs/command_line.h"

#include <string_view>

#include "io/printable.h"
#include "solver/run.h"
#include "text/console.h"
#include "text/fill.h"
#include "text/report.h"

namespace qaro {

namespace {

std::string Usage() {
  return text::Fill(text::kQaroUsage,
                    {kInputFileName, kReportFileName, kPageFileName, kLogFileName});
}

CommandLine Refused(std::string_view argument) {
  CommandLine line;
  line.errors = text::Fill(text::kQaroRefusedArgument, {Printable(argument)});
  line.exit_code = 2;
  return line;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc <= 1) {
    line.run = true;
    return line;
  }
  const std::string_view argument = argv[1];
  if (argument == "--help" || argument == "-h") {
    line.output = Usage();
  } else if (argument == "--version") {
    line.output = std::string(text::kProgramName) + " " + std::string(text::kProgramVersion) + "\r\n";
  } else {
    return Refused(argument);
  }
  if (argc > 2) return Refused(argv[2]);
  return line;
}

}  // namespace qaro
