#include "net/utf8.h"

#include <gtest/gtest.h>

namespace qaro {
namespace {

// What a message quotes of typed text: the characters a person typed, and
// as \xNN only what is no character or would act on the terminal or the
// page instead of showing.
TEST(ShownAsTypedTest, ShowsCharactersAndEscapesWhatIsNoneOrActs) {
  const struct {
    std::string_view typed;
    std::string_view shown;
  } cases[] = {
      {"R2'", "R2'"},
      {"Ră\xC8\x9B", "Ră\xC8\x9B"},                          // ă ț
      {"\xE2\x80\x99\xE2\x80\xB2", "\xE2\x80\x99\xE2\x80\xB2"},  // ’ ′
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},              // four bytes
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                      // U+FFFD as typed
      {"F\x1B[2J", "F\\x1B[2J"},
      {"\t\x7F", "\\x09\\x7F"},
      {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},                     // C1 CSI
      {"\xC2\x85", "\\xC2\\x85"},
      {"\xE2\x80\xA8\xE2\x80\xA9", "\\xE2\\x80\\xA8\\xE2\\x80\\xA9"},
      {"a\xE2\x80\xAE" "b", "a\\xE2\\x80\\xAEb"},            // right-to-left override
      {"\xE2\x81\xA6\xE2\x80\x8F\xD8\x9C", "\\xE2\\x81\\xA6\\xE2\\x80\\x8F\\xD8\\x9C"},
      {"R\xC2", "R\\xC2"},                                   // cut at the end
      {"\xC2" "A", "\\xC2" "A"},                             // cut before a letter
      {"\x80\xBF", "\\x80\\xBF"},                            // stray continuations
      {"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},  // overlong
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                   // a surrogate
      {"\xF4\x90\x80\x80\xF5", "\\xF4\\x90\\x80\\x80\\xF5"},  // beyond U+10FFFF
      {std::string_view("\0R", 2), "\\x00R"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownAsTyped(c.typed), c.shown) << c.shown;
}

}  // namespace
}  // namespace qaro
