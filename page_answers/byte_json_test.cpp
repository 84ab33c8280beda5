#include "page_answers/byte_json.h"

#include <gtest/gtest.h>

#include <string>

namespace qaro {
namespace {

TEST(ByteJsonTest, EveryByteThatIsNotPlainAsciiIsOneEscapedCodeUnit) {
  struct Case {
    std::string bytes;
    std::string json;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"F_ R ", "\"F_ R \""},
      {std::string("a\0b", 3), "\"a\\u0000b\""},
      {"\r\n\x1a", "\"\\u000d\\u000a\\u001a\""},
      {"\"\\", "\"\\u0022\\u005c\""},
      {"\x7f\x80\xe3\xff", "\"\\u007f\\u0080\\u00e3\\u00ff\""},
      {"<B>&atilde;</B>", "\"<B>&atilde;</B>\""},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendJsonString(out, c.bytes);
    EXPECT_EQ(out, "x" + c.json);
  }
}

// The page takes a text's characters as they are; a broken byte shows as
// the replacement character instead of ending the answer's JSON.
TEST(ByteJsonTest, TextGoesOutAsItsCharacters) {
  struct Case {
    std::string utf8;
    std::string json;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"Două", "\"Dou\\u0103\""},
      {"ș ț î â", "\"\\u0219 \\u021b \\u00ee \\u00e2\""},
      {"\"\\\r", "\"\\u0022\\u005c\\u000d\""},
      {"\xf0\x9f\x98\x80", "\"\\ud83d\\ude00\""},            // beyond U+FFFF
      {"a\xff", "\"a\\ufffd\""},                                  // no character
      {"\xc3", "\"\\ufffd\""},                                    // cut short
      {"\xc3" "a", "\"\\ufffda\""},                              // no continuation
      {"\xc0\x80", "\"\\ufffd\\ufffd\""},                        // overlong
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},            // a surrogate
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendJsonText(out, c.utf8);
    EXPECT_EQ(out, "x" + c.json) << c.utf8;
  }
}

// A field's key and value are both byte strings; numbers go out as plain
// integers, the sign of a turn's sense included.
TEST(ByteJsonTest, FieldsAndNumberArraysAppendAfterWhatIsThere) {
  std::string out = "{";
  AppendJsonField(out, "k\"", "\x80");
  EXPECT_EQ(out, "{\"k\\u0022\":\"\\u0080\"");

  struct Case {
    std::initializer_list<int> numbers;
    std::string json;
  };
  const Case cases[] = {
      {{}, "[]"},
      {{7}, "[7]"},
      {{3, -1, 0, 12}, "[3,-1,0,12]"},
  };
  for (const Case& c : cases) {
    std::string numbers = "x";
    AppendJsonNumbers(numbers, c.numbers);
    EXPECT_EQ(numbers, "x" + c.json);
  }
}

}  // namespace
}  // namespace qaro
