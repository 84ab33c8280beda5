// The lines of a typed net: every kind of line end, a last line without
// one, and the byte order mark.
#include "net/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qaro {
namespace {

// The lines as "text|end" pieces, so that a table can show them.
std::vector<std::string> Shown(const std::vector<TextLine>& lines) {
  std::vector<std::string> shown;
  for (const TextLine& line : lines) shown.push_back(std::string(line.text) + "|" + std::string(line.end));
  return shown;
}

TEST(SplitLinesTest, TakesEveryLineEndAnEditorWrites) {
  const struct {
    std::string_view text;
    std::size_t most;
    std::vector<std::string> lines;
  } kCases[] = {
      {"", SIZE_MAX, {}},
      {"a", SIZE_MAX, {"a|"}},
      {"a\r\nb\nc\rd", SIZE_MAX, {"a|\r\n", "b|\n", "c|\r", "d|"}},
      {"a\r\n", SIZE_MAX, {"a|\r\n"}},
      {"\n\r\r\n", SIZE_MAX, {"|\n", "|\r", "|\r\n"}},
      {"a\n\rb", SIZE_MAX, {"a|\n", "|\r", "b|"}},
      {"a\nb\nc\n", 2, {"a|\n", "b|\n"}},
      {"a\nbcd", 2, {"a|\n", "bcd|"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(Shown(SplitLines(c.text, c.most)), c.lines) << c.text;
}

TEST(SplitLinesTest, LinesAndEndsAddUpToTheText) {
  const std::string text = "x\r\r\n\n\ryy\n\r\nzzz";
  std::string joined;
  for (const TextLine& line : SplitLines(text)) joined += std::string(line.text) + std::string(line.end);
  EXPECT_EQ(joined, text);
}

TEST(WithoutByteOrderMarkTest, DropsOnlyALeadingMark) {
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFnet"), "net");
  EXPECT_EQ(WithoutByteOrderMark("net\xEF\xBB\xBF"), "net\xEF\xBB\xBF");
  EXPECT_EQ(WithoutByteOrderMark("\xEF\xBBnet"), "\xEF\xBBnet");
}

}  // namespace
}  // namespace qaro
