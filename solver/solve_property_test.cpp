// Whole runs of the program in memory on many random cubes. Every solvable
// cube must come out solved, with the move log, the page and the report
// telling the same moves; every cube that differs from a solvable one by a
// twisted corner, a flipped edge or two exchanged pieces must stop with the
// message of the sub-step that finds it. The judge of a run replays the
// moves on the test model of the net, not on the program's own cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"
#include "tests/support/run_judge.h"

namespace qaro::test {
namespace {

// Whole-run checks of a solvable cube: besides what every sound run must
// be, it was read as drawn and ends normally.
std::string CheckSolvedRun(const Net& input, const FinishedRun& run) {
  Verdict verdict = Judge(run, ToFileBytes(input));
  std::string problems = verdict.faults;
  if (verdict.start_picture != ToFileBytes(input)) problems += "the start picture is not the input\n";
  if (!verdict.message.empty()) problems += "stopped with: " + verdict.message + "\n";
  return problems;
}

std::string_view MessageFor(Defect defect) {
  switch (defect) {
    case Defect::kTwistedCorner: return kCornerTwistMessage;
    case Defect::kFlippedEdge: return kEdgeOrientationMessage;
    case Defect::kSwappedEdges:
    case Defect::kSwappedCorners: return kEdgePositionMessage;
  }
  return "";
}

// A cube with a defect: read as drawn, stopped by the sub-step that finds it.
std::string CheckStoppedRun(const Net& input, const FinishedRun& run, Defect defect) {
  Verdict verdict = Judge(run, ToFileBytes(input));
  std::string problems = verdict.faults;
  if (verdict.start_picture != ToFileBytes(input)) problems += "the start picture is not the input\n";
  if (verdict.message != MessageFor(defect)) {
    problems += "stopped with \"" + verdict.message + "\" instead of \"" +
                std::string(MessageFor(defect)) + "\"\n";
  }
  return problems;
}

// How a failing case is shown: the input as drawn, then what went wrong.
std::string CaseText(int index, const Net& input, const std::string& problems) {
  return "case " + std::to_string(index) + ", input net:\n" + Describe(input) + problems;
}

constexpr int kMaxReportedCases = 5;

Net RandomSolvable(Random& random, int index) {
  FaceColours colours = RandomColours(random);
  Net frame = RandomFrame(random);
  // Every third cube is a short scramble, the others uniformly random.
  if (index % 3 == 0) {
    Net net = SolvedNet(colours);
    CopyFrame(frame, net);
    ApplyMoves(net, RandomMoves(random, index / 3 % 26));
    return net;
  }
  return RenderCubies(RandomCubies(random), colours, frame);
}

TEST(SolveProperty, EverySolvableCubeIsSolvedAndAllOutputsAgree) {
  Random random(20240601);
  int failures = 0;
  for (int index = 0; index < 10500 && failures < kMaxReportedCases; ++index) {
    Net input = RandomSolvable(random, index);
    std::string problems = CheckSolvedRun(input, RunInMemory(ToFileBytes(input)));
    if (!problems.empty()) {
      ++failures;
      ADD_FAILURE() << CaseText(index, input, problems);
    }
  }
}

TEST(SolveProperty, SolvedInputIsLeftAloneWithAnEmptyMoveList) {
  Net input = SolvedNet({'V', 'B', 'R', 'A', 'P', 'G'}, ' ');
  FinishedRun run = RunInMemory(ToFileBytes(input));
  EXPECT_EQ(CheckSolvedRun(input, run), "");
  EXPECT_EQ(run.File("QARO.TMP"), "");
  EXPECT_TRUE(run.File("Rezolv.txt").ends_with(ToFileBytes(input) + ToFileBytes(input)));
}

TEST(SolveProperty, EveryDefectStopsWithItsMessage) {
  Random random(777);
  const Defect defects[] = {Defect::kTwistedCorner, Defect::kFlippedEdge,
                            Defect::kSwappedEdges, Defect::kSwappedCorners};
  for (Defect defect : defects) {
    SCOPED_TRACE(static_cast<int>(defect));
    int failures = 0;
    for (int index = 0; index < 400 && failures < kMaxReportedCases; ++index) {
      FaceColours colours = RandomColours(random);
      Net frame = RandomFrame(random);
      // Half of the defects go onto a few turns from solved.
      CubieState base = SolvedCubies();
      if (index % 2 == 0) {
        base = RandomCubies(random);
      } else {
        for (Move move : RandomMoves(random, index % 12)) {
          base = Multiply(base, MoveCubies(move));
        }
      }
      Net input = RenderCubies(WithDefect(base, defect, random), colours, frame);
      std::string problems = CheckStoppedRun(input, RunInMemory(ToFileBytes(input)), defect);
      if (!problems.empty()) {
        ++failures;
        ADD_FAILURE() << CaseText(index, input, problems);
      }
    }
  }
}

}  // namespace
}  // namespace qaro::test
