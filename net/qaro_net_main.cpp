// The qaro-net program: makes the input net that qaro reads from a scramble,
// a facelet string or a net text, and writes it to standard output or to
// the file named with -o. Nothing is created before the source is checked.
#include <string>
#include <string_view>

#include "io/printable.h"
#include "io/real_disk.h"
#include "io/whole_file.h"
#include "net/net_maker.h"

namespace {

constexpr std::size_t kLargestText = 1 << 16;

constexpr std::string_view kUsage =
    "Folosire: qaro-net [--culori LITERE] [-o FISIER] \"AMESTECARE\"\r\n"
    "          qaro-net [--culori LITERE] [-o FISIER] --facelets SIR\r\n"
    "          qaro-net [-o FISIER] --text FISIER\r\n"
    "\r\n"
    "Face desfasurata cubului pe care o citeste qaro (noua linii de cate\r\n"
    "douasprezece caractere, terminate cu CR LF) si o scrie pe ecran sau, cu\r\n"
    "-o, in fisierul dat (de exemplu -o CUBE_IN.TXT).\r\n"
    "\r\n"
    "  AMESTECARE       mutari pornind de la cubul rezolvat: F B R L U D; Fw sau\r\n"
    "                   f pentru doua straturi; M E S pentru feliile din mijloc;\r\n"
    "                   x y z pentru tot cubul; ' _ - pentru sens invers si 2\r\n"
    "                   pentru doua, de exemplu \"R U R' U'\"\r\n"
    "  --facelets SIR   54 de litere U R F D L B, ca la rezolvitorii in doua faze:\r\n"
    "                   U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 B1..B9\r\n"
    "  --text FISIER    o desfasurata cu orice capete de linie (LF, CR, CR LF)\r\n"
    "  --culori LITERE  culorile fetelor U R F D L B (implicit ARVGPB)\r\n"
    "  -o FISIER        scrie in fisier in loc de ecran\r\n"
    "  -h, --help       acest text\r\n";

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
  return std::string(what) + ". Folositi qaro-net --help.";
}

Request ReadArguments(int argc, const char* const* argv) {
  Request request;
  auto set_source = [&request](Request::Source source, std::string value) {
    if (request.source != Request::Source::kNone) {
      request.error = Refusal("Se da un singur cub: o amestecare, --facelets sau --text");
    }
    request.source = source;
    request.value = std::move(value);
  };
  for (int i = 1; i < argc && request.error.empty(); ++i) {
    const std::string_view argument = argv[i];
    const bool takes_value = argument == "--facelets" || argument == "--text" ||
                             argument == "--culori" || argument == "-o";
    if (takes_value && i + 1 == argc) {
      request.error = Refusal("Optiunea " + std::string(argument) + " cere o valoare");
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
      request.error = Refusal("Argument necunoscut: \"" + qaro::Printable(argument) + "\"");
    } else if (request.source == Request::Source::kScramble) {
      // A scramble typed without quotes comes as one argument per turn.
      request.value += " " + std::string(argument);
    } else {
      set_source(Request::Source::kScramble, std::string(argument));
    }
  }
  if (request.error.empty() && !request.help) {
    if (request.source == Request::Source::kNone) {
      request.error = Refusal("Lipseste cubul: dati o amestecare, --facelets SIR sau --text FISIER");
    } else if (request.source == Request::Source::kText && request.letters_given) {
      request.error = Refusal("Optiunea --culori nu se foloseste cu --text");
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
    error = "Fisierul \"" + qaro::Printable(name) + "\" are peste " +
            std::to_string(kLargestText) + " octeti; nu este o desfasurata";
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
    console.Write(kUsage);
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
