#include "viewer/core/byte_json.h"

namespace qaro {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, unsigned unit) {
  out.append("\\u");
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 15]);
}

// The character that starts at utf8[i], and its length in bytes; U+FFFD and
// one byte for a byte that starts no valid character.
unsigned NextCharacter(std::string_view utf8, std::size_t i, std::size_t& length) {
  const unsigned lead = static_cast<unsigned char>(utf8[i]);
  length = 1;
  if (lead < 0x80) return lead;
  const std::size_t tail = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
  if (tail == 0 || i + tail >= utf8.size()) return 0xFFFD;
  unsigned code = lead & (0x3F >> tail);
  for (std::size_t k = 1; k <= tail; ++k) {
    const unsigned next = static_cast<unsigned char>(utf8[i + k]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  static constexpr unsigned kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[tail] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
    return 0xFFFD;
  }
  length = tail + 1;
  return code;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
  out.push_back('"');
  for (char c : bytes) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
      out.append("\\u00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

void AppendJsonText(std::string& out, std::string_view utf8) {
  out.push_back('"');
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    const unsigned code = NextCharacter(utf8, i, length);
    i += length;
    if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x10000) {
      AppendEscape(out, code);
    } else {
      AppendEscape(out, 0xD800 + ((code - 0x10000) >> 10));
      AppendEscape(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  out.push_back('"');
}

void AppendJsonField(std::string& out, std::string_view key, std::string_view bytes) {
  AppendJsonString(out, key);
  out.push_back(':');
  AppendJsonString(out, bytes);
}

void AppendJsonNumbers(std::string& out, std::initializer_list<int> numbers) {
  out.push_back('[');
  for (const int& n : numbers) {
    if (&n != numbers.begin()) out.push_back(',');
    out.append(std::to_string(n));
  }
  out.push_back(']');
}

}  // namespace qaro
