// The solving phases one by one, in process: what each leaves solved on many
// cubes, the report lines of its distinct branches, and the twist search.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "cube/turn.h"
#include "io/memory_disk.h"
#include "solver/phases.h"
#include "solver/places.h"
#include "solver/run.h"
#include "solver/steps.h"
#include "tests/support/edited_net.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

using test::EditedNet;
using test::kSolvedNet;


// A run on the given net, stopped where the solving phases begin.
class StartedRun {
 public:
  explicit StartedRun(const std::string& net) {
    disk.files[kInputFileName] = net;
    run = std::make_unique<Run>(disk, console, nullptr);
    EXPECT_TRUE(run->LoadInput().ok());
    run->CreateReport();
    run->BeginPage();
  }

  // Runs the solving sub-steps after the last one run, from I.a on, up to
  // and including the named one.
  void RunThrough(std::string_view last) {
    for (; next_ < SubSteps().size(); ++next_) {
      const SubStep& step = SubSteps()[next_];
      if (step.phase == Phase::kPas0) continue;
      RunSubStep(*run, step, previous_);
      previous_ = step.phase;
      if (step.name == last) {
        ++next_;
        return;
      }
    }
  }
  const std::string& Report() { return disk.files[kReportFileName]; }

  MemoryDisk disk;
  MemoryConsole console;
  std::unique_ptr<Run> run;

 private:
  std::size_t next_ = 0;
  Phase previous_ = Phase::kPas0;
};

std::string NetAfter(Moves moves) {
  return EditedNet([&](CubeState& cube) { moves.ForEach([&](Turn t) { TurnCube(cube, t); }); });
}

// The solved net with its colour letters given to the faces in another
// order, then scrambled by random turns.
std::string RandomNet(std::mt19937& random) {
  std::string letters = "VBRAPG";
  std::shuffle(letters.begin(), letters.end(), random);
  std::string net = kSolvedNet;
  for (char& c : net) {
    std::size_t i = std::string("VBRAPG").find(c);
    if (i != std::string::npos) c = letters[i];
  }
  CubeData data = LoadCube(ParseNet(net));
  const int turns = static_cast<int>(random() % 60);
  for (int i = 0; i < turns; ++i) TurnCube(data.cube_state, static_cast<Turn>(random() % 12));
  return Picture(data.cube_state, data.net_grid);
}

bool LayersHome(const Run& run, int last_z) {
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= last_z; ++z)
        if (!(run.data.cube_state.at(x, y, z) == run.data.goal_state.at(x, y, z))) return false;
  return true;
}

TEST(PhaseTest, EachPhaseLeavesItsLayersSolved) {
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    StartedRun started(RandomNet(random));
    qaro::Run& run = *started.run;
    started.RunThrough("I.d");
    for (Position edge : {kUF, kLF, kRF, kDF}) ASSERT_TRUE(run.IsHome(edge)) << i;
    started.RunThrough("I.h");
    ASSERT_TRUE(LayersHome(run, 1)) << i;
    started.RunThrough("II.d");
    ASSERT_TRUE(LayersHome(run, 2)) << i;
    started.RunThrough("III.b");
    for (Position corner : {kLUB, kRUB, kLDB, kRDB}) ASSERT_TRUE(run.IsHome(corner)) << i;
    ASSERT_TRUE(LayersHome(run, 2)) << i;
    started.RunThrough("III.d");
    ASSERT_TRUE(LayersHome(run, 3)) << i;
  }
}

// The report text from the first occurrence of from up to the next one of
// to, both included.
std::string Between(const std::string& report, const std::string& from, const std::string& to) {
  std::size_t start = report.find(from);
  if (start == std::string::npos) return "(no " + from + ")";
  std::size_t end = report.find(to, start + from.size());
  if (end == std::string::npos) return "(no " + to + ")";
  return report.substr(start, end + to.size() - start);
}

void Exchange(char& a, char& b) { std::swap(a, b); }

// The solved cube with the corner at home twisted in place one way and the
// corner at other the other way, so that its twists still add up.
std::string TwistedAtHome(Position home, Position other) {
  return EditedNet([&](CubeState& c) {
    Cubie& twisted = c.at(home);
    twisted = Cubie{twisted.z, twisted.x, twisted.y};
    Cubie& back = c.at(other);
    back = Cubie{back.y, back.z, back.x};
  });
}

struct BranchCase {
  const char* name;
  std::string net;
  std::string from;
  std::string to;
  std::string expected;
};

TEST(PhaseTest, FrontLayerBranchReports) {
  const std::string ia(test::kHeadingIa), ib(test::kHeadingIb), ic(test::kHeadingIc),
      id(test::kHeadingId), ie(test::kHeadingIe), ih(test::kHeadingIh);
  // The report's lines, each with its line end, and turns that follow a
  // line's text on the same line.
  auto line = [](std::string_view text, std::string_view turns = "") {
    return std::string(text).append(turns).append("\r\n");
  };
  const BranchCase cases[] = {
      {"UF piece home but flipped",
       EditedNet([](CubeState& c) { Exchange(c.at(kUF).y, c.at(kUF).z); }), ia, ib,
       line(ia) + line(test::kInFrontSlice) + line(test::kToFrontRight, "F ") +
           line(test::kFrontRightFacingR, "R U ") + ib},
      {"UF piece at RD with its F colour facing D", NetAfter("F R'"), ia, ib,
       line(ia) + line(test::kInMiddleSlice) + line(test::kDownRightToUpRight, "R R ") +
           line(test::kUpRightFacingU, "R_ F_ ") + ib},
      {"UF piece at RB with its F colour facing B", NetAfter("F R R"), ia, ib,
       line(ia) + line(test::kInBackSlice) + line(test::kToBackRight) +
           line(test::kBackRightFacingB, "R R F_ ") + ib},
      {"UF piece at DB", NetAfter("F F D D"), ia, ib,
       line(ia) + line(test::kInBackSlice) + line(test::kToBackRight, "B ") +
           line(test::kBackRightFacingB, "R R F_ ") + ib},
      {"UF piece at RB with its F colour facing R", NetAfter("U' R"), ia, ib,
       line(ia) + line(test::kInBackSlice) + line(test::kToBackRight) +
           line(test::kBackRightFacingR, "R_ U ") + ib},
      {"LF piece home but flipped: the I.c heading continues the line",
       EditedNet([](CubeState& c) { Exchange(c.at(kLF).x, c.at(kLF).z); }), ib, ic + "\r\n",
       line(ib) + line(test::kLeftFrontInLeft) + line(test::kLeftToLeftFront) +
           std::string(test::kTurnedOver) + "U_ L D F U " + line(ic)},
      {"RF piece home but flipped",
       EditedNet([](CubeState& c) { Exchange(c.at(kRF).x, c.at(kRF).z); }), ic, id,
       line(ic) + line(test::kRightFrontFacingR, "U L_ R_ D_ F_ L U_ ") + id},
      // The lift takes the twisted corner to LDB, three B turns up to LUB.
      {"LUF corner home but twisted in I.e", TwistedAtHome(kLUF, kRDB), ie, "...",
       line(ie) + line(test::kCornerToLeftUpFront, "U B U_ B B B U B_ U_ L_ B B L ") + "..."},
      {"I.h without turns", kSolvedNet, ih, "...", line(ih) + line("") + "..."},
      {"I.h with turns", TwistedAtHome(kRDF, kRUB), ih, "...",
       line(ih) + line(test::kCornerToRightDownFront, "D B D_ B B B D B_ D_ R_ B B R ") + line("") +
           "..."},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartedRun started(c.net);
    started.RunThrough("I.h");
    EXPECT_EQ(Between(started.Report(), c.from, c.to), c.expected);
    EXPECT_TRUE(LayersHome(*started.run, 1));
  }
}

struct TwistCase {
  std::uint8_t lub, rub, ldb, rdb;
  TwistChoice choice;
};

// Every pattern whose values add up to a multiple of 3, with the first
// combination of operations that brings it to 0.
const TwistCase kSolvableTwists[] = {
    {0, 0, 0, 0, {0, 0, 0}}, {0, 0, 1, 2, {3, 3, 4}}, {0, 0, 2, 1, {3, 4, 4}},
    {0, 1, 0, 2, {2, 3, 3}}, {0, 1, 1, 1, {0, 1, 1}}, {0, 1, 2, 0, {2, 4, 4}},
    {0, 2, 0, 1, {2, 2, 3}}, {0, 2, 1, 0, {2, 2, 4}}, {0, 2, 2, 2, {0, 0, 1}},
    {1, 0, 0, 2, {1, 3, 3}}, {1, 0, 1, 1, {0, 2, 2}}, {1, 0, 2, 0, {1, 4, 4}},
    {1, 1, 0, 1, {0, 4, 4}}, {1, 1, 1, 0, {0, 3, 3}}, {1, 1, 2, 2, {0, 3, 4}},
    {1, 2, 0, 0, {1, 2, 2}}, {1, 2, 1, 2, {0, 2, 3}}, {1, 2, 2, 1, {0, 2, 4}},
    {2, 0, 0, 1, {1, 1, 3}}, {2, 0, 1, 0, {1, 1, 4}}, {2, 0, 2, 2, {0, 0, 2}},
    {2, 1, 0, 0, {1, 1, 2}}, {2, 1, 1, 2, {0, 1, 3}}, {2, 1, 2, 1, {0, 1, 4}},
    {2, 2, 0, 2, {0, 0, 4}}, {2, 2, 1, 1, {0, 1, 2}}, {2, 2, 2, 0, {0, 0, 3}},
};

TEST(TwistSearchTest, FindsTheFirstCombinationOrNone) {
  for (const TwistCase& c : kSolvableTwists) {
    EXPECT_EQ(SearchTwists({c.lub, c.rub, c.ldb, c.rdb}), c.choice)
        << int{c.lub} << int{c.rub} << int{c.ldb} << int{c.rdb};
  }
  const TwistTable unsolvable[] = {{1, 0, 0, 0}, {0, 2, 0, 0}, {1, 1, 0, 0}, {2, 2, 2, 2}};
  for (const TwistTable& pattern : unsolvable) EXPECT_EQ(SearchTwists(pattern), std::nullopt);
}

TEST(TwistSearchTest, AppliesFirstThenLaterSequences) {
  StartedRun started(kSolvedNet);
  started.run->CreateLog();
  TwistApply(*started.run, {0, 0, 1});
  TwistApply(*started.run, {2, 3, 4});
  started.run->ReportCheckpoint();
  const std::string& report = started.Report();
  EXPECT_EQ(report.substr(0, report.size() - 126),
            "B B D_ B B D B D_ B D "
            "B_ D_ B B D B D_ B D B_ B B U_ B B U B U_ B U B B R_ B B R B R_ B R ");
}

}  // namespace
}  // namespace qaro
