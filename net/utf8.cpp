#include "net/utf8.h"

#include <cstdio>

namespace qaro {

namespace {

// Characters that would act instead of showing: controls move the cursor
// or start terminal sequences, separators break the line, and the
// bidirectional marks turn the rest of the message around.
bool ActsOnTheDisplay(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x061C || code == 0x200E ||
         code == 0x200F || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
  constexpr Utf8Character kInvalid = {0xFFFD, 1, false};
  const unsigned lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  const std::size_t tail = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
  if (tail == 0 || at + tail >= text.size()) return kInvalid;
  char32_t code = lead & (0x3F >> tail);
  for (std::size_t k = 1; k <= tail; ++k) {
    const unsigned next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[tail] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return kInvalid;
  return {code, tail + 1, true};
}

std::string ShownAsTyped(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = CharacterAt(text, at);
    if (character.valid && !ActsOnTheDisplay(character.code)) {
      shown.append(text.substr(at, character.length));
    } else {
      for (std::size_t k = 0; k < character.length; ++k) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[at + k]));
        shown.append(hex);
      }
    }
    at += character.length;
  }
  return shown;
}

}  // namespace qaro
