// What standard error gets after a run: the reason of an error exit and the
// hints, and neither where a failed input was never read.
#include "solver/run_diagnosis.h"

#include <gtest/gtest.h>

#include "tests/support/output_texts.h"

namespace qaro {
namespace {

constexpr char kLfHint[] =
    "Indiciu: liniile din CUBE_IN.TXT se termina doar cu LF, dar fiecare trebuie sa se termine "
    "cu CR LF. Corectati cu: sed -i 's/\\r*$/\\r/' CUBE_IN.TXT\r\n";

TEST(RunDiagnosisTest, GivesTheReasonThenTheHints) {
  RunOutcome outcome;
  outcome.end = RunOutcome::End::kStopped;
  outcome.stop = Stop::kCornerTwist;
  outcome.input_start = "...AAA......\n...AAA......\r\n...AAA......\r\n...AAA......\r\n"
                        "...AAA......\r\n...AAA......\r\n...AAA......\r\n...AAA......\r\n"
                        "...AAA......\r\n";
  EXPECT_EQ(RunDiagnosis(outcome), std::string(test::kCornerTwistMessage) + "\r\n" + kLfHint);
  outcome.end = RunOutcome::End::kSolved;
  EXPECT_EQ(RunDiagnosis(outcome), kLfHint);
  outcome.end = RunOutcome::End::kFileFailed;
  EXPECT_EQ(RunDiagnosis(outcome), kLfHint);
}

TEST(RunDiagnosisTest, SaysNothingOfAnInputThatWasNotRead) {
  RunOutcome outcome;
  outcome.end = RunOutcome::End::kFileFailed;
  EXPECT_EQ(RunDiagnosis(outcome), "");
  outcome.end = RunOutcome::End::kStopped;
  outcome.stop = Stop::kSameCentres;
  EXPECT_EQ(RunDiagnosis(outcome),
            std::string(test::kSameColourMessage) + "\r\n" +
                "Indiciu: CUBE_IN.TXT are doar 0 linii, iar desfasurata cubului are noua. Un "
                "fisier complet se face cu: qaro-net \"R U R' U'\" -o CUBE_IN.TXT\r\n");
}

}  // namespace
}  // namespace qaro
