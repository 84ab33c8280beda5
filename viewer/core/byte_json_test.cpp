#include "viewer/core/byte_json.h"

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

}  // namespace
}  // namespace qaro
