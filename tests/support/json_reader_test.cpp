#include "tests/support/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace qaro::test {
namespace {

// The core writes every byte of a file as one code unit; reading must give
// the bytes back, or the answer tests would compare the wrong bytes.
TEST(JsonReader, EscapedCodeUnitsUpTo0xFFComeBackAsBytes) {
  std::optional<JsonValue> value = ReadJson("\"a\\u0000\\u000d\\u000a\\u00e3\\u0022\\\\\"");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->text, std::string("a\0\r\n\xe3\"\\", 7));
}

// The page's own texts are characters: î is one character, not the byte 0xEE.
TEST(JsonReader, TextComesBackAsUtf8) {
  std::optional<JsonValue> value = ReadJson("\"\\u00ee\\u0219\\ud83d\\ude00a\"");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->utf8, "\xc3\xae\xc8\x99\xf0\x9f\x98\x80" "a");
}

TEST(JsonReader, ObjectsKeepTheirMembersInOrder) {
  std::optional<JsonValue> value =
      ReadJson(" {\"b\":[1,[2,-3]],\"a\":{\"t\":true,\"f\":false,\"n\":null},\"e\":\"\"} ");
  ASSERT_TRUE(value);
  ASSERT_EQ(value->members.size(), 3u);
  EXPECT_EQ(value->members[0].first, "b");
  EXPECT_EQ((*value)["b"][1][1].number, -3);
  EXPECT_TRUE((*value)["a"]["t"].boolean);
  EXPECT_EQ((*value)["a"]["n"].type, JsonValue::Type::kNull);
  EXPECT_FALSE(value->Has("c"));
  EXPECT_EQ((*value)["c"].type, JsonValue::Type::kNull);
}

TEST(JsonReader, RefusesWhatIsNotOneValue) {
  for (const char* text : {"", "{", "[1,]", "{\"a\"}", "\"\x01\"", "\"\\u12\"", "1 2", "{} x",
                           "[1 2]", "\"open"}) {
    EXPECT_FALSE(ReadJson(text)) << text;
  }
}

}  // namespace
}  // namespace qaro::test
