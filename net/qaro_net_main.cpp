// The qaro-net program: makes the input net that qaro reads from a scramble,
// a facelet string or a net text, and writes it to standard output or to
// the file named with -o. Nothing is created before the source is checked.
#include <string>
#include <string_view>

#include "io/printable.h"
#include "io/real_disk.h"
#include "io/whole_file.h"
#include "net/net_maker.h"
#include "text/fill.h"
#include "text/qaro_net.h"

namespace {

constexpr std::size_t kLargestText = 1 << 16;

// What the arguments ask for.
struct Request {
  enum class Source { kNone, kScramble, kFacelets, kText } source = Source::kNone;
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
                             argument == "--culori" || argument == "-o";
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
    } else if (argument == "--culori") {
      request.face_letters = argv[++i];
      request.letters_given = true;
    } else if (argument == "-o") {
      request.output_file = argv[++i];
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

// The file's bytes, or the message of the operation that failed.
bool ReadText(const std::string& name, std::string& text, std::string& error) {
  qaro::RealDisk disk;
  const qaro::Status status = qaro::ReadWholeFile(disk, name, kLargestText, &text);
  if (!status.ok()) {
    error = status.Message();
    return false;
  }
  if (text.size() > kLargestText) {
    error = qaro::text::Fill(qaro::text::kTextTooLarge,
                             {qaro::Printable(name), std::to_string(kLargestText)});
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qaro::RealConsole console;
  qaro::RealConsole errors(2);
  const Request request = ReadArguments(argc, argv);
  if (!request.error.empty()) {
    errors.Write(request.error + "\r\n");
    return 2;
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
    case Request::Source::kText: {
      std::string text;
      if (!ReadText(request.value, text, made.error)) {
        errors.Write(made.error + "\r\n");
        return 1;
      }
      made = qaro::NetFromText(text);
      break;
    }
    case Request::Source::kNone:
      break;
  }
  if (!made.ok) {
    errors.Write(made.error + "\r\n");
    return 2;
  }
  qaro::RealDisk disk;
  const qaro::Status written = request.output_file.empty()
                                   ? qaro::WriteStandardOutput(made.net)
                                   : qaro::WriteWholeFile(disk, request.output_file, made.net);
  if (written.ok()) return 0;
  errors.Write(written.Message() + "\r\n");
  return 1;
}
