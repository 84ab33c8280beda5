// UTF-8 as people type it: the characters of a text one by one, and a
// text quoted back in a message the way it was typed, with only what a
// terminal or a page could not show safely written as bytes.
#ifndef QARO_NET_UTF8_H_
#define QARO_NET_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace qaro {

// One character of a UTF-8 text: its code point and its length in bytes.
// A byte that starts no valid character (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, beyond U+10FFFF) is one invalid
// character of one byte.
struct Utf8Character {
  char32_t code;
  std::size_t length;
  bool valid;
};

// The character that starts at text[at]; at must be inside text.
Utf8Character CharacterAt(std::string_view text, std::size_t at);

// text as typed: its valid characters as they are, and every byte of an
// invalid one, of a control character (C0, DEL, C1), of a line or paragraph
// separator and of a mark that reorders the text around it (the
// bidirectional controls) written as \xNN.
std::string ShownAsTyped(std::string_view text);

}  // namespace qaro

#endif  // QARO_NET_UTF8_H_
