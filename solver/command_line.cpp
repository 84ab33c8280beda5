#include "solver/command_line.h"

#include <string_view>

#include "io/printable.h"
#include "net/input_hints.h"
#include "page/plain_text.h"
#include "solver/catalogue.h"
#include "solver/run.h"

namespace qaro {

namespace {

std::string Usage() {
  const std::string input = kInputFileName;
  return std::string("Folosire: qaro [-h | --help | --version]\r\n"
                     "\r\n"
                     "Fara argumente, qaro citeste cubul din fisierul ") + input +
         " din folderul curent,\r\n"
         "il rezolva si scrie tot acolo " + kReportFileName + " (explicatia pas cu pas), " +
         kPageFileName + "\r\n"
         "(pagina de redare) si " + kLogFileName + " (lista mutarilor). Pe ecran nu scrie nimic\r\n"
         "cand totul merge bine, sau \"Eroare\" cand cubul nu poate fi rezolvat;\r\n"
         "motivul si indiciile apar la iesirea de erori.\r\n"
         "\r\n" + input + " are noua linii de cate douasprezece caractere, fiecare\r\n"
         "terminata cu CR LF, cu literele culorilor V, B, R, A, P, G. Programul\r\n"
         "qaro-net il face dintr-o amestecare: qaro-net \"R U R' U'\" -o " + input + "\r\n"
         "\r\n"
         "Pagina " + kPageFileName + " se deschide in vizualizator: share/qaro/viewer/index.html\r\n"
         "in folderul de instalare, sau viewer/index.html in sursele programului.\r\n"
         "\r\n"
         "  -h, --help   acest text\r\n"
         "  --version    versiunea programului\r\n";
}

CommandLine Refused(std::string_view argument) {
  CommandLine line;
  line.errors = "Argument necunoscut: \"" + Printable(argument) + "\". Folositi qaro --help.\r\n";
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

std::string RunDiagnosis(const RunOutcome& outcome) {
  std::string text;
  // The reason of the stop is the page's red line; a terminal shows words,
  // not its markup.
  if (outcome.end == RunOutcome::End::kStopped) {
    text.append(PlainText(outcome.message));
    text.append("\r\n");
  }
  // Standard output may go nowhere (a script's /dev/null): the failure is
  // said here as well.
  if (outcome.end == RunOutcome::End::kFileFailed) {
    text.append(outcome.status.Message());
    text.append("\r\n");
  }
  // A file failure with no input start may be the input itself failing,
  // whose form is then unknown; an empty input that was read is still hinted.
  if (outcome.end == RunOutcome::End::kFileFailed && outcome.input_start.empty()) return text;
  for (const std::string& hint : InputHints(outcome.input_start, kInputFileName)) {
    text.append(hint);
    text.append("\r\n");
  }
  return text;
}

}  // namespace qaro
