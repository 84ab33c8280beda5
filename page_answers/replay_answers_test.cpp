/*
 * Reads the replay facts back through the tests' JSON reader and compares the words and the sense
 * of all twelve turns with a table. The table is keyed by applet token, so a wrong key, a swapped
 * face or a reversed sense shows up under the token it belongs to.
 */
#include "page_answers/replay_answers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/json_reader.h"

namespace qaro {
namespace {

// The words of a move name the face by its place and say that its sense is
// judged looking at that face: every face, both senses.
TEST(ReplayFactsAnswerTest, EachTokenSaysItsMoveInWordsFromWhereItIsJudged) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"F1", "fața din față, în sensul acelor de ceasornic privind fața din față"},
      {"F3", "fața din față, în sens invers acelor de ceasornic privind fața din față"},
      {"B1", "fața din spate, în sensul acelor de ceasornic privind fața din spate"},
      {"B3", "fața din spate, în sens invers acelor de ceasornic privind fața din spate"},
      {"R1", "fața din dreapta, în sensul acelor de ceasornic privind fața din dreapta"},
      {"R3", "fața din dreapta, în sens invers acelor de ceasornic privind fața din dreapta"},
      {"L1", "fața din stânga, în sensul acelor de ceasornic privind fața din stânga"},
      {"L3", "fața din stânga, în sens invers acelor de ceasornic privind fața din stânga"},
      {"U1", "fața de sus, în sensul acelor de ceasornic privind fața de sus"},
      {"U3", "fața de sus, în sens invers acelor de ceasornic privind fața de sus"},
      {"D1", "fața de jos, în sensul acelor de ceasornic privind fața de jos"},
      {"D3", "fața de jos, în sens invers acelor de ceasornic privind fața de jos"},
  };
  const std::optional<test::JsonValue> answer = test::ReadJson(ReplayFactsAnswer());
  // The answer is dereferenced in the loop below, so a text that cannot be read must end the test
  // here.
  ASSERT_TRUE(answer);
  for (const auto& [token, words] : cases) {
    const test::JsonValue& turn = (*answer)["turns"][token];
    EXPECT_EQ(turn["words"].utf8, words) << token;
    // The expected sense comes from the token's second character: F1 must be clockwise, F3 must
    // not.
    EXPECT_EQ(turn["clockwise"].boolean, token[1] == '1') << token;
  }
}

}  // namespace
}  // namespace qaro
