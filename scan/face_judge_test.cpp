#include "scan/face_judge.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/face_renderer.h"
#include "tests/support/random_cube.h"
#include "tests/support/scan_film.h"
#include "tests/support/scan_trial.h"

namespace qaro::scan {
namespace {

using Verdict = FaceJudgement::Verdict;

// The nine colours read from picture i of a filmed scan.
FaceColours Read(const test::Net& net, const test::Scene& scene, const std::vector<test::Take>& takes,
                 int i, std::uint64_t seed) {
  test::FilmSettings settings{.width = 160, .height = 160};
  std::vector<std::uint8_t> guide =
      test::GuideSquare(test::TakePicture(net, scene, takes, i, settings, seed), test::kGuideSide);
  return ReadFace({guide, test::kGuideSide, test::kGuideSide});
}

// A face is a repeat only when all nine stickers are a taken face's, in
// another picture's light: a solved cube's red and orange faces under a
// dim warm lamp are two faces, and the face R shown again right after it
// was taken, or after B, is R.
TEST(FaceJudge, ARepeatIsAllNineStickersNeverTheCentreAlone) {
  struct Case {
    const char* name;
    const char* light;
    bool solved;
    std::vector<test::Face> shown;  // the takes; the last is judged
    Verdict verdict;
    int face;
  };
  using test::Face;
  const Case cases[] = {
      {"R again, dim", "dim", false, {Face::kF, Face::kR, Face::kR}, Verdict::kRepeat, 1},
      {"R again after B, warm", "warm", false, {Face::kF, Face::kR, Face::kB, Face::kR}, Verdict::kRepeat, 1},
      {"F again, harsh", "harsh", false, {Face::kF, Face::kR, Face::kF}, Verdict::kRepeat, 0},
      {"L after R, solved, dim", "dim", true, {Face::kF, Face::kR, Face::kB, Face::kL}, Verdict::kTake, -1},
      {"L after R, solved, warm", "warm", true, {Face::kF, Face::kR, Face::kB, Face::kL}, Verdict::kTake, -1},
      {"D after U, solved, mixed", "mixed", true, {Face::kF, Face::kR, Face::kB, Face::kL, Face::kU, Face::kD}, Verdict::kTake, -1},
      {"every face in order, harsh", "harsh", false, {Face::kF, Face::kR, Face::kB, Face::kL, Face::kU, Face::kD}, Verdict::kTake, -1},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // A cube with red opposite orange, as real cubes have them.
      test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
      test::Net net = test::SolvedNet(colours);
      if (!c.solved) {
        test::Random choices(seed);
        test::ApplyMoves(net, test::RandomMoves(choices, 30));
      }
      std::vector<test::Take> takes;
      for (test::Face face : c.shown) takes.push_back({face});
      test::Scene scene = test::DrawScene(*test::FindLighting(c.light), seed, static_cast<int>(takes.size()));
      std::vector<FaceColours> taken;
      for (int i = 0; i + 1 < static_cast<int>(takes.size()); ++i) taken.push_back(Read(net, scene, takes, i, seed));
      FaceJudgement judgement = JudgeFace(taken, Read(net, scene, takes, static_cast<int>(takes.size()) - 1, seed));
      EXPECT_EQ(judgement.verdict, c.verdict) << c.name << " seed " << seed;
      EXPECT_EQ(judgement.face, c.face) << c.name << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace qaro::scan
