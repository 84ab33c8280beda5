/*
 * Plays a short hand-written run into a StepRecorder, callback by callback, then reads back the
 * head and the steps it was cut into.
 */
#include "page_answers/step_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/output_texts.h"

namespace qaro {
namespace {

TEST(StepRecorderTest, CutsTheReportAtEachSubStepAndPlacesEachTurnOnItsToken) {
  const std::string heading(test::kHeadingIa);
  StepRecorder recorder;
  recorder.ReportWritten("Starea initiala:\r\n");
  // No text arrives before I.a begins, so this step must be kept, but empty.
  recorder.SubStepBegun("Pas 0.1", "");
  recorder.SubStepBegun("I.a", heading);
  recorder.ReportWritten(heading + "\r\nO aducem in FU cu: ");
  recorder.ReportWritten("R ");
  // The turn follows its token's text because the recorder counts the offset back from the end of
  // what is written: here heading.size() + 21, and for U_ heading.size() + 23.
  recorder.TurnMade(Turn::R);
  recorder.ReportWritten("U_ ");
  recorder.TurnMade(Turn::UPrime);
  recorder.ReportWritten("\r\n");

  EXPECT_EQ(recorder.head(), "Starea initiala:\r\n");
  ASSERT_EQ(recorder.steps().size(), 2u);
  const RecordedStep& pas = recorder.steps()[0];
  EXPECT_EQ(pas.name, "Pas 0.1");
  EXPECT_EQ(pas.heading, "");
  EXPECT_EQ(pas.text, "");
  EXPECT_TRUE(pas.turns.empty());
  const RecordedStep& step = recorder.steps()[1];
  EXPECT_EQ(step.name, "I.a");
  EXPECT_EQ(step.heading, heading);
  EXPECT_EQ(step.text, heading + "\r\nO aducem in FU cu: R U_ \r\n");
  ASSERT_EQ(step.turns.size(), 2u);
  EXPECT_EQ(step.turns[0].turn, Turn::R);
  EXPECT_EQ(step.text.substr(step.turns[0].offset, 2), "R ");
  EXPECT_EQ(step.turns[1].turn, Turn::UPrime);
  EXPECT_EQ(step.text.substr(step.turns[1].offset, 3), "U_ ");
}

}  // namespace
}  // namespace qaro
