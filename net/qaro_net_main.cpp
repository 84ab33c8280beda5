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
  std::string error;
};

std::string Refusal(std::string_view what) {
  return qaro::text::Fill(qaro::text::kQaroNetRefusal, {what});
}

Request ReadArguments(int argc, const char* const* argv) {
  Request request;
  auto set_source = [&request](Request::Source source, std::string value) {
    if (request.source != Request::Source::kNone) {
      request.error = Refusal(qaro::text::kOneCubeOnly);
    }
    request.source = source;
    request.value = std::move(value);
  };
  for (int i = 1; i < argc && request.error.empty(); ++i) {
    const std::string_view argument = argv[i];
    const bool takes_value = argument == "--facelets" || argument == "--text" ||
                             argument == "--scramble-file" || argument == "--culori" ||
                             argument == "-o";
    if (takes_value && i + 1 == argc) {
      request.error = Refusal(qaro::text::Fill(qaro::text::kOptionWantsValue, {argument}));
      break;
    }
    if (argument == "-h" || argument == "--help") {
      request.help = true;
    } else if (argument == "--facelets") {
      set_source(Request::Source::kFacelets, argv[++i]);
    } else if (argument == "--text") {
      set_source(Request::Source::kText, argv[++i]);
    } else if (argument == "--scramble-file") {
      set_source(Request::Source::kScrambleFile, argv[++i]);
    } else if (argument == "--culori") {
      request.face_letters = argv[++i];
      request.letters_given = true;
    } else if (argument == "-o") {
      request.output_file = argv[++i];
      // An empty name would otherwise mean standard output.
      if (request.output_file.empty()) request.error = Refusal(qaro::text::kEmptyOutputName);
    } else if (!argument.empty() && argument[0] == '-') {
      request.error = Refusal(
          qaro::text::Fill(qaro::text::kUnknownArgument, {qaro::Printable(argument)}));
    } else if (request.source == Request::Source::kScramble) {
      // A scramble typed without quotes comes as one argument per turn.
      request.value += " " + std::string(argument);
    } else {
      set_source(Request::Source::kScramble, std::string(argument));
    }
  }
  if (request.error.empty() && !request.help) {
    if (request.source == Request::Source::kNone) {
      request.error = Refusal(qaro::text::kNoCube);
    } else if (request.source == Request::Source::kText && request.letters_given) {
      request.error = Refusal(qaro::text::kLettersWithText);
    }
  }
  return request;
}

// A source file's bytes, or why it gives none: a failed read is a file
// failure, a file past the bound a bad source.
struct SourceText {
  std::string text;
  std::string error;
  int exit_code = 0;
};

SourceText ReadSource(const std::string& name, std::string_view too_large) {
  SourceText source;
  qaro::RealDisk disk;
  std::unique_ptr<qaro::ReadableFile> file;
  qaro::Status status;
  if (name == "-") {
    file = qaro::StandardInput();
  } else {
    status = disk.OpenRead(name, &file);
  }
  if (status.ok()) status = qaro::ReadAll(*file, kLargestText, &source.text);
  if (!status.ok()) {
    source.error = status.Message();
    source.exit_code = kFileFailed;
  } else if (source.text.size() > kLargestText) {
    source.error = qaro::text::Fill(too_large, {qaro::Printable(name), std::to_string(kLargestText)});
    source.exit_code = kBadSource;
  }
  return source;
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
  const Request request = ReadArguments(argc, argv);
  if (!request.error.empty()) {
    errors.Write(request.error + "\r\n");
    return kBadSource;
  }
  if (request.help) {
    console.Write(qaro::text::kQaroNetUsage);
    return 0;
  }
  qaro::MadeNet made;
  switch (request.source) {
    case Request::Source::kScramble:
      made = qaro::NetFromScramble(request.value, request.face_letters);
      break;
    case Request::Source::kFacelets:
      made = qaro::NetFromFacelets(request.value, request.face_letters);
      break;
    case Request::Source::kScrambleFile:
    case Request::Source::kText: {
      const bool text = request.source == Request::Source::kText;
      const SourceText source =
          ReadSource(request.value, text ? qaro::text::kTextTooLarge : qaro::text::kScrambleTooLarge);
      if (source.exit_code != 0) {
        errors.Write(source.error + "\r\n");
        return source.exit_code;
      }
      made = text ? qaro::NetFromText(source.text)
                  : qaro::NetFromScramble(source.text, request.face_letters);
      break;
    }
    case Request::Source::kNone:
      break;
  }
  if (!made.ok) {
    errors.Write(made.error + "\r\n");
    return kBadSource;
  }
  // The net is what the user asked for, and is written; a stop that qaro
  // will make on it is told beside it.
  errors.Write(qaro::StopWarning(qaro::ForeseenStop(made.net)));
  const qaro::Status written = request.output_file.empty()
                                   ? qaro::WriteStandardOutput(made.net)
                                   : qaro::ReplaceWholeFile(request.output_file, made.net);
  if (written.ok()) return 0;
  errors.Write(written.Message() + "\r\n");
  return kFileFailed;
}
