// JSON text for the page's calls into the core. The run's files are bytes,
// not UTF-8, so every string goes out as one code unit per byte: control
// bytes, quote, backslash and bytes from 0x7F up are \u00XX escapes, and the
// whole text is plain ASCII. The few texts written for the page alone (the
// meaning of a stop) are UTF-8 and go out as the characters they spell.
#ifndef QARO_PAGE_ANSWERS_BYTE_JSON_H_
#define QARO_PAGE_ANSWERS_BYTE_JSON_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace qaro {

// Appends bytes to out as a quoted JSON string, one code unit per byte.
void AppendJsonString(std::string& out, std::string_view bytes);

// Appends UTF-8 text to out as a quoted JSON string of its characters, each
// one beyond ASCII a \uXXXX escape (two for one beyond U+FFFF); a byte that
// starts no valid character becomes U+FFFD.
void AppendJsonText(std::string& out, std::string_view utf8);

// Appends "key":"bytes" to out, both as AppendJsonString writes them.
void AppendJsonField(std::string& out, std::string_view key, std::string_view bytes);

// Appends numbers to out as a JSON array of integers ("[1,2,3]").
void AppendJsonNumbers(std::string& out, std::initializer_list<int> numbers);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_BYTE_JSON_H_
