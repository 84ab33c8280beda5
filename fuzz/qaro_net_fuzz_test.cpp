// The fuzz target on qaro-net's three parsers: the bytes choose a parser
// (scramble, facelet string, net text) and, at times, the face letters, and
// the rest is its source. Whatever they are, a made net is nine CR LF lines
// of twelve characters, a refusal has a reason, a facelet string
// reads back from its net, a net text made again gives itself, and the net
// of a scramble is one that qaro solves, its log replayed to solved in the
// test model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/net_maker.h"
#include "tests/support/facelets.h"
#include "tests/support/run_judge.h"

namespace {

using qaro::test::Abort;

void CheckShape(const qaro::MadeNet& made, std::string_view source) {
  if (!made.ok()) {
    if (made.reason().empty()) Abort("a refusal without a reason", source);
    return;
  }
  if (made.value().size() != 9 * 14) Abort("a made net that is not nine lines of twelve", source);
  for (std::size_t at = 0; at < made.value().size(); ++at) {
    const char c = made.value()[at];
    const std::size_t column = at % 14;
    const bool line_end = column == 12 ? c == '\r' : column == 13 ? c == '\n' : c != '\r' && c != '\n';
    if (!line_end) Abort("a made net whose lines do not end in CR LF after twelve", source);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() < 2) return 0;
  const int parser = static_cast<unsigned char>(bytes[0]) % 3;
  std::string letters(qaro::kDefaultFaceLetters);
  const bool letters_given = (bytes[1] & 1) != 0 && bytes.size() >= 8;
  if (letters_given) letters = std::string(bytes.substr(2, 6));
  const std::string_view source = bytes.substr(letters_given ? 8 : 2);
  switch (parser) {
    case 0: {
      const qaro::MadeNet made = qaro::NetFromScramble(source, letters);
      CheckShape(made, source);
      if (made.ok() && !qaro::test::RunAndCheck(made.value()).message.empty()) {
        Abort("the net of a scramble is one that qaro does not solve", source);
      }
      break;
    }
    case 1: {
      const qaro::MadeNet made = qaro::NetFromFacelets(source, letters);
      CheckShape(made, source);
      if (made.ok() && qaro::test::FaceletsFromNet(made.value(), letters) != source) {
        Abort("a facelet string does not read back from its net", source);
      }
      break;
    }
    default: {
      const qaro::MadeNet made = qaro::NetFromText(source);
      CheckShape(made, source);
      if (made.ok()) {
        const qaro::MadeNet again = qaro::NetFromText(made.value());
        if (!again.ok() || again.value() != made.value()) Abort("a made net text made again differs", source);
      }
      break;
    }
  }
  return 0;
}
