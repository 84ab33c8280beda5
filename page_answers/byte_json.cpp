/*
 * Builds JSON by appending to the caller's string; whoever calls places the commas and braces
 * between the pieces. One string writer escapes byte by byte, the other decodes UTF-8 first and
 * escapes by UTF-16 code unit.
 */
#include "page_answers/byte_json.h"

#include "net/utf8.h"

namespace qaro {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, unsigned unit) {
  out.append("\\u");
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 15]);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
  out.push_back('"');
  for (char c : bytes) {
    // Where char is signed, 0xE3 would be negative and its shifted value would index before kHex;
    // unsigned, it gives 'e' and '3'.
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
    const Utf8Character character = CharacterAt(utf8, i);
    const char32_t code = character.code;
    i += character.length;
    if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x10000) {
      AppendEscape(out, code);
    } else {
      // A surrogate pair: U+1F600 less 0x10000 is 0xF600, whose top bits 0x3D give d83d and low
      // ten bits 0x200 give de00.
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
    // Comparing addresses finds the first element even when values repeat, which is why n is a
    // reference.
    if (&n != numbers.begin()) out.push_back(',');
    out.append(std::to_string(n));
  }
  out.push_back(']');
}

}  // namespace qaro
