#include "page_answers/cube_frame_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/json_reader.h"
#include "page_answers/replay_answers.h"

namespace qaro {
namespace {

// Read as a whole answer: every face at its axis and layer (x from L to R,
// y from D to U, z from F to B), the faces a person sees and the centre.
TEST(CubeFrameFactsTest, NamesEveryFaceByItsAxisAndLayer) {
  std::string out = "{\"a\":1";
  AppendCubeFrameFacts(out);
  out.push_back('}');
  const std::optional<test::JsonValue> facts = test::ReadJson(out);
  ASSERT_TRUE(facts) << out;
  const struct {
    const char* face;
    int axis;
    int layer;
  } cases[] = {{"L", 0, 1}, {"R", 0, 3}, {"D", 1, 1}, {"U", 1, 3}, {"F", 2, 1}, {"B", 2, 3}};
  ASSERT_EQ((*facts)["faces"].members.size(), 6u);
  for (const auto& c : cases) {
    EXPECT_EQ((*facts)["faces"][c.face]["axis"].number, c.axis) << c.face;
    EXPECT_EQ((*facts)["faces"][c.face]["layer"].number, c.layer) << c.face;
  }
  EXPECT_EQ((*facts)["front"].text, "F");
  EXPECT_EQ((*facts)["up"].text, "U");
  EXPECT_EQ((*facts)["right"].text, "R");
  EXPECT_EQ((*facts)["centre"].number, 2);
}

// The replay's facts carry the frame and stay one JSON object.
TEST(CubeFrameFactsTest, TheReplayFactsCarryTheFrame) {
  const std::optional<test::JsonValue> facts = test::ReadJson(ReplayFactsAnswer());
  ASSERT_TRUE(facts);
  EXPECT_TRUE(facts->Has("turns"));
  EXPECT_EQ((*facts)["faces"]["B"]["layer"].number, 3);
  EXPECT_EQ((*facts)["front"].text, "F");
}

}  // namespace
}  // namespace qaro
