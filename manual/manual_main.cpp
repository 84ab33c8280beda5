// Writes the manual pages qaro.1 and qaro-net.1 into a folder, from the
// programs' own --help texts. Usage: qaro-manual PAGES_FOLDER DATA_FOLDER,
// where DATA_FOLDER is where the tutor page and the example are installed.
#include <iostream>
#include <string>

#include "io/replaced_file.h"
#include "manual/man_page.h"
#include "programs/command_line.h"
#include "text/qaro_net.h"
#include "text/report.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << qaro::text::kManualWriterUsage;
    return 2;
  }
  const std::string pages = argv[1];
  const std::string version = std::string(qaro::text::kProgramName) + " " +
                              std::string(qaro::text::kProgramVersion);
  const char* const help_arguments[] = {"qaro", "--help"};
  const qaro::HelpText qaro_help = qaro::ReadHelp(qaro::ReadCommandLine(2, help_arguments).output);
  const qaro::HelpText net_help = qaro::ReadHelp(qaro::text::kQaroNetUsage);
  namespace text = qaro::text;
  const qaro::ManPageTexts qaro_texts{"qaro", version, text::kQaroSummary, text::kQaroFiles,
                                      text::kQaroExitStatus, text::kQaroExamples,
                                      text::kQaroSeeAlso, argv[2]};
  const qaro::ManPageTexts net_texts{"qaro-net", version, text::kQaroNetSummary,
                                     text::kQaroNetFiles, text::kQaroNetExitStatus,
                                     text::kQaroNetExamples, text::kQaroNetSeeAlso, argv[2]};
  for (const auto& [name, page] : {std::pair{"/qaro.1", qaro::ManPage(qaro_texts, qaro_help)},
                                   std::pair{"/qaro-net.1", qaro::ManPage(net_texts, net_help)}}) {
    const qaro::Status written = qaro::ReplaceWholeFile(pages + name, page);
    if (!written.ok()) {
      std::cerr << written.Message() << "\n";
      return 1;
    }
  }
  return 0;
}
