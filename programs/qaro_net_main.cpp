// The qaro-net program: makes the input net that qaro reads from a scramble
// (typed, or read from a file or standard input), a facelet string or a net
// text, and writes it to standard output or to the file named with -o.
// Nothing is created before the source is checked, and the file named is
// replaced whole, so that a qaro run in its folder reads the old net or the
// new one, never a part. A net that qaro will stop on is written all the
// same, with what qaro will say of it on standard error.
#include <memory>
#include <string>
#include <string_view>

#include "io/printable.h"
#include "io/process_setup.h"
#include "io/real_disk.h"
#include "io/replaced_file.h"
#include "io/whole_file.h"
#include "net/net_maker.h"
#include "solver/foresight.h"
#include "text/fill.h"
#include "text/console.h"
#include "text/qaro_net.h"

namespace {

constexpr std::size_t kLargestText = 1 << 16;

// The exit codes: a bad argument or source, and a failed file operation.
constexpr int kBadSource = 2;
constexpr int kFileFailed = 1;

// What the arguments ask for.
struct Request {
  enum class Source { kNone, kScramble, kScrambleFile, kFacelets, kText } source = Source::kNone;
  std::string value;
  std::string face_letters{qaro::kDefaultFaceLetters};
  bool letters_given = false;
  std::string output_file;
  bool help = false;
};

qaro::Made<Request> Refusal(std::string_view what) {
  return qaro::Made<Request>::Refused(qaro::text::Fill(qaro::text::kQaroNetRefusal, {what}));
}

qaro::Made<Request> ReadArguments(int argc, const char* const* argv) {
  Request request;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool takes_value = argument == "--facelets" || argument == "--text" ||
                             argument == "--scramble-file" || argument == "--culori" ||
                             argument == "-o";
    if (takes_value && i + 1 == argc) {
      return Refusal(qaro::text::Fill(qaro::text::kOptionWantsValue, {argument}));
    }
    Request::Source source = Request::Source::kNone;
    if (argument == "-h" || argument == "--help") {
      request.help = true;
    } else if (argument == "--facelets") {
      source = Request::Source::kFacelets;
    } else if (argument == "--text") {
      source = Request::Source::kText;
    } else if (argument == "--scramble-file") {
      source = Request::Source::kScrambleFile;
    } else if (argument == "--culori") {
      request.face_letters = argv[++i];
      request.letters_given = true;
    } else if (argument == "-o") {
      request.output_file = argv[++i];
      // An empty name would otherwise mean standard output.
      if (request.output_file.empty()) return Refusal(qaro::text::kEmptyOutputName);
    } else if (!argument.empty() && argument[0] == '-') {
      return Refusal(qaro::text::Fill(qaro::text::kUnknownArgument, {qaro::Printable(argument)}));
    } else if (request.source == Request::Source::kScramble) {
      // A scramble typed without quotes comes as one argument per turn.
      request.value += " " + std::string(argument);
    } else {
      source = Request::Source::kScramble;
    }
    if (source == Request::Source::kNone) continue;
    if (request.source != Request::Source::kNone) return Refusal(qaro::text::kOneCubeOnly);
    request.source = source;
    request.value = source == Request::Source::kScramble ? argv[i] : argv[++i];
  }
  if (request.help) return request;
  if (request.source == Request::Source::kNone) return Refusal(qaro::text::kNoCube);
  if (request.source == Request::Source::kText && request.letters_given) {
    return Refusal(qaro::text::kLettersWithText);
  }
  return request;
}

// Reads the named source file, "-" being standard input, into *text; no
// more than one byte past the bound, which tells a file that is too long.
qaro::Status ReadSource(const std::string& name, std::string* text) {
  if (name == "-") return qaro::ReadAll(*qaro::StandardInput(), kLargestText, text);
  qaro::RealDisk disk;
  return qaro::ReadWholeFile(disk, name, kLargestText, text);
}

// True when the scramble has no turn: blanks, tabs and line ends part turns
// and are all it holds.
bool HasNoTurn(std::string_view scramble) {
  return scramble.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// How a message names a source file, "-" being standard input.
std::string SourceName(const std::string& value) {
  return value == "-" ? std::string(qaro::text::kStandardInputName) : qaro::Printable(value);
}

// The net that a source's text makes: the text itself, or a scramble.
qaro::MadeNet NetOfText(const Request& request, const std::string& text) {
  const bool net_text = request.source == Request::Source::kText;
  if (text.size() > kLargestText) {
    return qaro::MadeNet::Refused(
        qaro::text::Fill(net_text ? qaro::text::kTextTooLarge : qaro::text::kScrambleTooLarge,
                         {qaro::Printable(request.value), std::to_string(kLargestText)}));
  }
  if (net_text) return qaro::NetFromText(text);
  // An empty file or standard input is a source that went wrong, never a
  // plain request for the solved cube.
  if (HasNoTurn(text)) {
    return qaro::MadeNet::Refused(
        qaro::text::Fill(qaro::text::kEmptyScrambleFile, {SourceName(request.value)}));
  }
  return qaro::NetFromScramble(text, request.face_letters);
}

// The net of a typed scramble: "" asks plainly for the solved cube, which
// is said beside it; blanks alone are a scramble that lost its turns.
qaro::MadeNet NetOfTypedScramble(const Request& request, qaro::Console& errors) {
  if (request.value.empty()) {
    errors.Write(qaro::text::kSolvedCubeNotice);
  } else if (HasNoTurn(request.value)) {
    return qaro::MadeNet::Refused(
        qaro::text::Fill(qaro::text::kBlankScramble, {qaro::Printable(request.value)}));
  }
  return qaro::NetFromScramble(request.value, request.face_letters);
}

}  // namespace

int main(int argc, char** argv) {
  qaro::RealConsole console;
  qaro::RealConsole errors(2);
  // As qaro does: no file takes a standard descriptor's number, and a write
  // to a closed pipe or past the size limit fails with its error number
  // instead of ending the program half way.
  if (const qaro::Status descriptors = qaro::OpenClosedStandardDescriptors(); !descriptors.ok()) {
    errors.Write(descriptors.Message() + "\r\n");
    return kFileFailed;
  }
  qaro::IgnoreWriteSignals();
  const qaro::Made<Request> arguments = ReadArguments(argc, argv);
  if (!arguments.ok()) {
    errors.Write(arguments.reason() + "\r\n");
    return kBadSource;
  }
  const Request& request = arguments.value();
  if (request.help) {
    console.Write(qaro::text::kQaroNetUsage);
    return 0;
  }
  std::string text;
  if (request.source == Request::Source::kText || request.source == Request::Source::kScrambleFile) {
    if (const qaro::Status read = ReadSource(request.value, &text); !read.ok()) {
      errors.Write(read.Message() + "\r\n");
      return kFileFailed;
    }
  }
  const qaro::MadeNet made = request.source == Request::Source::kScramble
                                 ? NetOfTypedScramble(request, errors)
                             : request.source == Request::Source::kFacelets
                                 ? qaro::NetFromFacelets(request.value, request.face_letters)
                                 : NetOfText(request, text);
  if (!made.ok()) {
    errors.Write(made.reason() + "\r\n");
    return kBadSource;
  }
  // The net is what the user asked for, and is written; a stop that qaro
  // will make on it is told beside it.
  errors.Write(qaro::StopWarning(qaro::ForeseenStop(made.value())));
  const qaro::Status written = request.output_file.empty()
                                   ? qaro::WriteStandardOutput(made.value())
                                   : qaro::ReplaceWholeFile(request.output_file, made.value());
  if (written.ok()) return 0;
  errors.Write(written.Message() + "\r\n");
  return kFileFailed;
}
