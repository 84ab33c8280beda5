// A core answer read in a test: the JSON value it spells, or a null value
// and a failure that shows the answer's start, so that a test of one of its
// fields fails on a broken answer instead of reading nothing in silence.
#ifndef QARO_TESTS_SUPPORT_JSON_ANSWER_H_
#define QARO_TESTS_SUPPORT_JSON_ANSWER_H_

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/json_reader.h"

namespace qaro::test {

inline JsonValue ReadAnswer(const std::string& answer) {
  std::optional<JsonValue> value = ReadJson(answer);
  EXPECT_TRUE(value) << answer.substr(0, 200);
  return value ? *value : JsonValue();
}

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_JSON_ANSWER_H_
