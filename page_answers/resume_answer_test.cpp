#include "page_answers/resume_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json_answer.h"
#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"

namespace qaro {
namespace {

using test::JsonValue;


// The default letters in the model's face order U L F R B D.

// The turns of a run's answer, by the tests' reading of applet tokens,
// and where each sub-step's turns begin.
struct Solution {
  test::Moves moves;
  std::vector<std::size_t> step_starts;
  std::vector<std::string> names;
};

Solution SolutionOf(const JsonValue& solve) {
  Solution solution;
  for (const JsonValue& step : solve["steps"].items) {
    solution.step_starts.push_back(solution.moves.size());
    solution.names.push_back(step["name"].text);
    for (const JsonValue& move : step["moves"].items) {
      const std::optional<test::Moves> turn = test::ParsePageMoves(move[0].text);
      EXPECT_TRUE(turn) << move[0].text;
      if (turn) solution.moves.insert(solution.moves.end(), turn->begin(), turn->end());
    }
  }
  return solution;
}

std::vector<std::string> StandingNames(const JsonValue& resume) {
  std::vector<std::string> names;
  for (const JsonValue& step : resume["standing"].items) names.push_back(step["name"].text);
  return names;
}

// Random cubes, solved, followed for a while and read again: the cube as
// it then stands is solved by the resumed solution, by the tests' own cube;
// and read at the start of a sub-step, every sub-step of the phases before
// it stands.
TEST(ResumeAnswerTest, ACubeReadAgainMidwayIsSolvedAndItsDoneSubStepsStand) {
  test::Random random(20261225);
  const test::Net frame = test::SolvedNet(test::kStandardColours, '.');
  for (int cube = 0; cube < 30; ++cube) {
    const test::Net start = test::RenderCubies(test::RandomCubies(random), test::kStandardColours, frame);
    const JsonValue first = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(start)));
    const Solution solution = SolutionOf(first["solve"]);
    ASSERT_EQ(first["solve"]["end"].text, "rezolvat");
    std::vector<std::size_t> cuts = solution.step_starts;
    for (int i = 0; i < 3; ++i) cuts.push_back(random.Below(256) % (solution.moves.size() + 1));
    cuts.push_back(solution.moves.size());
    for (std::size_t cut : cuts) {
      test::Net now = start;
      test::ApplyMoves(now, test::Moves(solution.moves.begin(), solution.moves.begin() + cut));
      const JsonValue resume = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(now)));
      const Solution rest = SolutionOf(resume["solve"]);
      test::ApplyMoves(now, rest.moves);
      EXPECT_TRUE(test::IsSolved(now)) << "cube " << cube << " read after " << cut << " moves";
      const std::vector<std::string> standing = StandingNames(resume);
      for (std::size_t j = 0; j < solution.step_starts.size(); ++j) {
        if (solution.step_starts[j] != cut) continue;
        // Every sub-step before the one that begins here, Pas 0 aside.
        std::vector<std::string> done;
        for (std::size_t i = 0; i < j; ++i) {
          if (!solution.names[i].starts_with("Pas")) done.push_back(solution.names[i]);
        }
        ASSERT_GE(standing.size(), done.size()) << "cube " << cube << " at " << solution.names[j];
        EXPECT_EQ(std::vector<std::string>(standing.begin(), standing.begin() + done.size()), done)
            << "cube " << cube << " at " << solution.names[j];
        EXPECT_GE(resume["first"].number, j) << "cube " << cube << " at " << solution.names[j];
      }
      if (rest.moves.empty()) {
        EXPECT_EQ(resume["first"].number, rest.names.size());
        EXPECT_EQ(resume["first_name"].text, "");
      } else {
        EXPECT_EQ(resume["first_name"].text, rest.names[resume["first"].number]);
        // The first not done is the first with turns.
        const std::size_t at = static_cast<std::size_t>(resume["first"].number);
        EXPECT_EQ(rest.step_starts[at], 0u);
        const std::size_t next = at + 1 < rest.step_starts.size() ? rest.step_starts[at + 1] : rest.moves.size();
        EXPECT_NE(next, 0u);
      }
    }
  }
}

// The steps that stand and where following goes on, in one sentence.
TEST(ResumeAnswerTest, SaysWhichSubStepsStandAndWhereFollowingGoesOn) {
  test::Net net = test::SolvedNet(test::kStandardColours, '.');
  const JsonValue solved = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(net)));
  EXPECT_EQ(solved["said"].utf8, "Cubul este deja rezolvat.");
  EXPECT_EQ(StandingNames(solved),
            (std::vector<std::string>{"I.a", "I.b", "I.c", "I.d", "I.e", "I.f", "I.g", "I.h", "II.a",
                                      "II.b", "II.c", "II.d", "III.a", "III.b", "III.c", "III.d"}));
  EXPECT_EQ(solved["standing"][0]["heading"].text, " I.a: Piesa din FU");
  EXPECT_EQ(solved["first"].number, solved["solve"]["steps"].items.size());

  // A turn of the back face leaves the first two layers home.
  test::ApplyMoves(net, test::Notation("B"));
  const JsonValue back = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(net)));
  EXPECT_EQ(back["said"].utf8,
            "Sunt deja gata: I.a, I.b, I.c, I.d, I.e, I.f, I.g, I.h, II.a, II.b, II.c, II.d. "
            "Continuăm de la III.a.");
  EXPECT_EQ(back["first_name"].text, "III.a");

  test::ApplyMoves(net, test::Notation("B' F"));
  const JsonValue front = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(net)));
  EXPECT_EQ(front["said"].utf8, "Începem de la I.a.");
  EXPECT_EQ(front["standing"].items.size(), 0u);
}

// A cube read again wrongly stops the run: the stop answers, nothing stands.
TEST(ResumeAnswerTest, AStoppedRunHasNothingStandingAndNoSentence) {
  test::Net net = test::SolvedNet(test::kStandardColours, '.');
  std::swap(net.At(3, 5), net.At(4, 5));  // the up front edge flipped
  const JsonValue stopped = test::ReadAnswer(ResumeAnswer(test::ToFileBytes(net)));
  EXPECT_EQ(stopped["solve"]["end"].text, "oprit");
  EXPECT_EQ(stopped["standing"].items.size(), 0u);
  EXPECT_EQ(stopped["first"].number, 0);
  EXPECT_EQ(stopped["first_name"].text, "");
  EXPECT_EQ(stopped["said"].utf8, "");
}

}  // namespace
}  // namespace qaro
