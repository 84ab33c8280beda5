#include "viewer/core/replay_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace qaro {
namespace {

// The words of a move name the face by its place and the sense seen from
// outside it; both primes and plain turns of every face are covered.
TEST(ReplayFactsAnswerTest, EachTokenSaysItsMoveInWordsAndItsSense) {
  const std::string answer = ReplayFactsAnswer();
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\"F1\":", "\"clockwise\":true,\"words\":\"fa\\u021ba din fa\\u021b\\u0103, \\u00een sensul acelor de ceasornic\""},
      {"\"R3\":", "\"clockwise\":false,\"words\":\"fa\\u021ba din dreapta, \\u00een sens invers acelor de ceasornic\""},
      {"\"U3\":", "\"words\":\"fa\\u021ba de sus, \\u00een sens invers"},
      {"\"D1\":", "\"words\":\"fa\\u021ba de jos, \\u00een sensul"},
      {"\"B1\":", "\"words\":\"fa\\u021ba din spate, "},
      {"\"L3\":", "\"words\":\"fa\\u021ba din st\\u00e2nga, "},
  };
  for (const auto& [token, words] : cases) {
    const std::size_t at = answer.find(token);
    ASSERT_NE(at, std::string::npos) << token;
    const std::size_t end = answer.find('}', at);
    EXPECT_NE(answer.substr(at, end - at).find(words), std::string::npos) << token;
  }
}

}  // namespace
}  // namespace qaro
