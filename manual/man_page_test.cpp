#include "manual/man_page.h"

#include <gtest/gtest.h>

namespace qaro {
namespace {

// Text that the man macros would read as their own: a backslash, a line
// opening with a dot or an apostrophe, and hyphens that must stay dashes.
TEST(ManPage, GuardsWhatTheMacrosWouldRead) {
  const HelpText help = ReadHelp(
      "Folosire: x [-a]\r\n\r\n.profile si 'x' cu \\n\r\n\r\n  -a   da\r\n");
  const ManPageTexts texts{"x", "X 1", "face", {}, {}, {}, {}, ""};
  const std::string page = ManPage(texts, help);
  EXPECT_NE(page.find("\nx [\\-a]\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\n\\&.profile si 'x' cu \\en\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\n.TP\n\\fB\\-a\\fR\nda\n"), std::string::npos) << page;
}

TEST(ManPage, ReadsAnOptionWhoseMeaningStandsOnTheLinesBelow) {
  const HelpText help = ReadHelp(
      "Folosire: x\r\n     sau: x -f\r\n\r\nFace.\r\n\r\n"
      "  --lung FISIER\r\n                   ce face\r\n                   mai departe\r\n"
      "  -f               scurt\r\n");
  EXPECT_EQ(help.usage, (std::vector<std::string>{"x", "x -f"}));
  EXPECT_EQ(help.paragraphs, (std::vector<std::string>{"Face."}));
  ASSERT_EQ(help.options.size(), 2u);
  EXPECT_EQ(help.options[0].term, "--lung FISIER");
  EXPECT_EQ(help.options[0].meaning, "ce face mai departe");
  EXPECT_EQ(help.options[1].term, "-f");
  EXPECT_EQ(help.options[1].meaning, "scurt");
}

}  // namespace
}  // namespace qaro
