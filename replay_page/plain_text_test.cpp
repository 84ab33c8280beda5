// The stop messages as standard error gives them: no markup is left and the
// page's letters are the letters a terminal shows.
#include "replay_page/plain_text.h"

#include <gtest/gtest.h>

#include "tests/support/output_texts.h"

namespace qaro {
namespace {

TEST(PlainTextTest, DropsTagsAndWritesEntitiesAsLetters) {
  const struct {
    std::string_view html;
    std::string_view text;
  } kCases[] = {
      {"", ""},
      {"fara marcaje", "fara marcaje"},
      {"<a href=\"desfa.htm\">desf&atilde; cubul</a>", "desf\xC3\xA3 cubul"},
      {"&acirc;&icirc;&Atilde;&Acirc;&Icirc;", "\xC3\xA2\xC3\xAE\xC3\x83\xC3\x82\xC3\x8E"},
      {"&lt;b&gt; &amp; &quot;x&quot;&nbsp;", "<b> & \"x\" "},
      {"&necunoscut; & &atilde", "&necunoscut; & &atilde"},
      {"a<b", "a<b"},
      {"<img src=x onerror=\"alert(1)\">&lt;script&gt;x&lt;/script&gt;", "<script>x</script>"},
      {"&#355;&#x219;&amp;&bogus; &#0;", "\u0163\u0219&&bogus; \uFFFD"},
      {"&#xD800;&#1114112;&#99999999999999999999;", "\uFFFD\uFFFD\uFFFD"},
      {"&#x; &#12a; &; a & b", "&#x; &#12a; &; a & b"},
      {"&Icirc;n &scedil;i &tcedil;", "\u00CEn \u015Fi \u0163"},
  };
  for (const auto& c : kCases) EXPECT_EQ(PlainText(c.html), c.text) << c.html;
}

// No stop message keeps a tag or an entity on standard error.
TEST(PlainTextTest, StopMessagesKeepNoMarkup) {
  for (std::string_view message :
       {test::kSameColourMessage, test::kNotACubeMessage, test::kCornerTwistMessage,
        test::kEdgePositionMessage, test::kEdgeOrientationMessage}) {
    const std::string text = PlainText(message);
    EXPECT_EQ(text.find_first_of("<>&"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace qaro
