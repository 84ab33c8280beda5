// Whole runs of the program in memory on many random cubes. Every solvable
// cube must come out solved, with the move log, the page and the report
// telling the same moves; every cube that differs from a solvable one by a
// twisted corner, a flipped edge or two exchanged pieces must stop with the
// message of the sub-step that finds it. The judge of a run replays the
// moves on the test model of the net, not on the program's own cube.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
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

// A cube that is no real one: read as drawn, stopped with the message of the
// sub-step that finds out.
std::string CheckStoppedRun(const Net& input, const FinishedRun& run, std::string_view message) {
  Verdict verdict = Judge(run, ToFileBytes(input));
  std::string problems = verdict.faults;
  if (verdict.start_picture != ToFileBytes(input)) problems += "the start picture is not the input\n";
  if (verdict.message != message) {
    problems += "stopped with \"" + verdict.message + "\" instead of \"" +
                std::string(message) + "\"\n";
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

// The solvable cubes are spread over shards that the test runner runs side
// by side. Each cube draws from a seed of its own, so a failing case is the
// same cube whichever shard meets it.
constexpr int kSolvableCubes = 10500;
constexpr int kSolvableShards = 12;

class SolvableCubeShard : public testing::TestWithParam<int> {};

TEST_P(SolvableCubeShard, EverySolvableCubeIsSolvedAndAllOutputsAgree) {
  int failures = 0;
  for (int index = GetParam(); index < kSolvableCubes && failures < kMaxReportedCases;
       index += kSolvableShards) {
    Random random(20240601 + static_cast<std::uint64_t>(index));
    Net input = RandomSolvable(random, index);
    std::string problems = CheckSolvedRun(input, RunInMemory(ToFileBytes(input)));
    if (!problems.empty()) {
      ++failures;
      ADD_FAILURE() << CaseText(index, input, problems);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, SolvableCubeShard, testing::Range(0, kSolvableShards));

TEST(SolveProperty, SolvedInputIsLeftAloneWithAnEmptyMoveList) {
  Net input = SolvedNet({'V', 'B', 'R', 'A', 'P', 'G'}, ' ');
  FinishedRun run = RunInMemory(ToFileBytes(input));
  EXPECT_EQ(CheckSolvedRun(input, run), "");
  EXPECT_EQ(run.File("QARO.TMP"), "");
  EXPECT_TRUE(run.File("Rezolv.txt").ends_with(ToFileBytes(input) + ToFileBytes(input)));
}

// Each kind of defect is a test of its own, run beside the others, and draws
// from a seed of its own.
struct DefectKind {
  const char* name;
  Defect defect;
};

void PrintTo(const DefectKind& kind, std::ostream* out) { *out << kind.name; }

const DefectKind kDefectKinds[] = {
    {"twisted_corner", Defect::kTwistedCorner},
    {"flipped_edge", Defect::kFlippedEdge},
    {"swapped_edges", Defect::kSwappedEdges},
    {"swapped_corners", Defect::kSwappedCorners},
};

class DefectStop : public testing::TestWithParam<DefectKind> {};

TEST_P(DefectStop, EveryDefectStopsWithItsMessage) {
  const Defect defect = GetParam().defect;
  Random random(777 + static_cast<std::uint64_t>(defect));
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
    std::string problems =
        CheckStoppedRun(input, RunInMemory(ToFileBytes(input)), MessageFor(defect));
    if (!problems.empty()) {
      ++failures;
      ADD_FAILURE() << CaseText(index, input, problems);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Defects, DefectStop, testing::ValuesIn(kDefectKinds),
                         [](const testing::TestParamInfo<DefectKind>& info) {
                           return std::string(info.param.name);
                         });

// A sticker of a solvable cube typed as a byte that only its two high bits
// tell from its colour: whatever quick test the piece search makes first,
// Pas 0 must find that piece missing.
TEST(SolveProperty, ALookAlikeStickerStopsPas0) {
  Random random(9061);
  int failures = 0;
  for (int index = 0; index < 600 && failures < kMaxReportedCases; ++index) {
    Net input = WithLookAlikeSticker(RandomSolvable(random, index), random);
    std::string problems =
        CheckStoppedRun(input, RunInMemory(ToFileBytes(input)), kNotACubeMessage);
    if (!problems.empty()) {
      ++failures;
      ADD_FAILURE() << CaseText(index, input, problems);
    }
  }
}

}  // namespace
}  // namespace qaro::test
