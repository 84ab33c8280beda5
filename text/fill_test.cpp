#include "text/fill.h"

#include <gtest/gtest.h>

#include <string>

namespace qaro::text {
namespace {

struct FillCase {
  std::string_view pattern;
  std::string expected;
};

// Two values, "a" and "bc"; every other brace is plain text.
TEST(Fill, ReplacesNumberedPlacesAndLeavesOtherBracesAlone) {
  const FillCase cases[] = {
      {"", ""},
      {"no places", "no places"},
      {"{1}", "a"},
      {"{2}{1}{2}", "bcabc"},
      {"x {1} y {2} z", "x a y bc z"},
      {"{3}", "{3}"},            // no third value
      {"{0}", "{0}"},            // places count from 1
      {"{}", "{}"},
      {"{1", "{1"},              // cut at the end
      {"{{1}}", "{a}"},
      {"{12}", "{12}"},          // one digit only
      {"}{1}{", "}a{"},
  };
  for (const FillCase& c : cases) {
    EXPECT_EQ(Fill(c.pattern, {"a", "bc"}), c.expected) << c.pattern;
  }
}

// A value is copied as it is, even when it looks like a place itself, so a
// file named "{1}" is not filled a second time.
TEST(Fill, ValuesAreNotFilledAgain) {
  EXPECT_EQ(Fill("{1}-{2}", {"{2}", "\r\n\"\\"}), "{2}-\r\n\"\\");
  EXPECT_EQ(Fill("{1}", {std::string_view("\0x", 2)}), std::string("\0x", 2));
}

}  // namespace
}  // namespace qaro::text
