// A reader of the core's JSON answers for the tests, so that they judge an
// answer by its fields instead of by a second copy of how it is spelled.
// A string is read both ways the core writes one: as bytes, one code unit
// each, and as text, its characters in UTF-8.
#ifndef QARO_TESTS_SUPPORT_JSON_READER_H_
#define QARO_TESTS_SUPPORT_JSON_READER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qaro::test {

// One JSON value; objects keep their keys in the order they came.
struct JsonValue {
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject } type = Type::kNull;
  bool boolean = false;
  double number = 0;
  // A string's code units up to 0xFF as one byte each, larger ones as UTF-8.
  std::string text;
  // A string's characters in UTF-8.
  std::string utf8;
  std::vector<JsonValue> items;
  // One member of an object. Declared here and defined below: a vector of a
  // pair holding the enclosing type does not compile with clang's checks.
  struct Member;
  std::vector<Member> members;

  // The member named key; a null value when there is none.
  const JsonValue& operator[](std::string_view key) const;
  // The item at index; a null value when there is none.
  const JsonValue& operator[](std::size_t index) const;
  // True when the object has a member named key.
  bool Has(std::string_view key) const;
};

struct JsonValue::Member {
  std::string first;
  JsonValue second;
};

// The value of text, or nothing when text is not exactly one JSON value.
std::optional<JsonValue> ReadJson(std::string_view text);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_JSON_READER_H_
