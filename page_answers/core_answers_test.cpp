#include "page_answers/core_answers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"
#include "tests/support/json_answer.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

using test::JsonValue;


// Every case of a plain run whose input the page could give.
std::vector<e2e::E2eCase> RunCases() {
  std::vector<e2e::E2eCase> cases;
  for (e2e::CaseKind kind : {e2e::CaseKind::kWholeRun, e2e::CaseKind::kOddInput}) {
    for (const e2e::E2eCase& c : e2e::CasesOf(kind)) {
      if (std::filesystem::exists(e2e::CaseDir(c.name) + "/CUBE_IN.TXT")) cases.push_back(c);
    }
  }
  return cases;
}

// The move value of a page: from its opening to the quote that ends it.
std::string MoveValue(const std::string& page) {
  const std::size_t start = page.find(test::kMoveValueStart);
  if (start == std::string::npos) return "(no move value)";
  const std::size_t from = start + test::kMoveValueStart.size();
  return page.substr(from, page.find('"', from) - from);
}

// The tests' own copy of each stop's words.
struct StopWords {
  std::string_view message;
  std::string_view word;
  std::string_view meaning;
  bool in_pas0;
};
constexpr StopWords kStops[] = {
    {test::kSameColourMessage, test::kSameColourWord, test::kSameColourMeaning, true},
    {test::kNotACubeMessage, test::kNotACubeWord, test::kNotACubeMeaning, true},
    {test::kCornerTwistMessage, test::kCornerTwistWord, test::kCornerTwistMeaning, false},
    {test::kEdgePositionMessage, test::kEdgePositionWord, test::kEdgePositionMeaning, false},
    {test::kEdgeOrientationMessage, test::kEdgeOrientationWord, test::kEdgeOrientationMeaning,
     false},
};
constexpr StopWords kNoStop = {"", "", "", false};

// The stop whose red message ends the page; kNoStop for a finished page.
const StopWords& StopOfPage(const std::string& page) {
  const std::size_t start = page.find(test::kRedLineStart);
  if (start == std::string::npos) return kNoStop;
  const std::size_t from = start + test::kRedLineStart.size();
  const std::string message = page.substr(from, page.size() - test::kRedLineEnd.size() - from);
  for (const StopWords& stop : kStops) {
    if (stop.message == message) return stop;
  }
  ADD_FAILURE() << "no stop has the message " << message;
  return kNoStop;
}

class SolveAnswerTest : public testing::TestWithParam<e2e::E2eCase> {};

// The page offers the answer's files for download and replays them, so they
// must be the files the program leaves on disk, byte for byte; its sub-steps
// cut the report, so together with the head they are the whole report; and
// their turns are the page's move value, turn for turn.
TEST_P(SolveAnswerTest, CarriesTheRunsFilesAndCutsTheReportWhole) {
  const std::string dir = e2e::CaseDir(GetParam().name);
  const e2e::Expected expected = e2e::ExpectedOf(dir);
  const JsonValue answer = test::ReadAnswer(SolveAnswer(e2e::ReadFile(dir + "/CUBE_IN.TXT")));

  EXPECT_EQ(answer["exit"].number, expected.exit_code);
  EXPECT_EQ(answer["console"].text, *expected.console);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : answer["files"].members) {
    names.push_back(name);
    auto want = expected.files.find(name);
    ASSERT_NE(want, expected.files.end()) << name << " is not left by the program";
    EXPECT_EQ(e2e::FirstDifference(want->second, bytes.text), "") << name;
  }
  EXPECT_EQ(names.size(), expected.files.size());

  std::string report = answer["head"].text;
  std::string moves;
  for (const JsonValue& step : answer["steps"].items) {
    report += step["text"].text;
    for (const JsonValue& move : step["moves"].items) {
      moves += move[0].text;
      EXPECT_LE(move[1].number, step["text"].text.size());
    }
  }
  EXPECT_EQ(e2e::FirstDifference(expected.files.at("Rezolv.txt"), report), "");
  EXPECT_EQ(MoveValue(answer["files"]["Rezolv.htm"].text),
            MoveValue(expected.files.at("Rezolv.htm")));
}

// The page names the stop by its word, explains it by its meaning and shows
// the program's own standard error, so each must be what the native run
// says: the stop read from the expected page, the expected standard error.
// The files written are named in the order the run creates them.
TEST_P(SolveAnswerTest, NamesTheStopAndGivesTheNativeDiagnosisAndTheFilesWritten) {
  const std::string dir = e2e::CaseDir(GetParam().name);
  const e2e::Expected expected = e2e::ExpectedOf(dir);
  const JsonValue answer = test::ReadAnswer(SolveAnswer(e2e::ReadFile(dir + "/CUBE_IN.TXT")));

  const StopWords& stop = StopOfPage(expected.files.at("Rezolv.htm"));
  EXPECT_EQ(answer["stop"].text, stop.word);
  EXPECT_EQ(answer["message"].text, stop.message);
  EXPECT_EQ(answer["meaning"].utf8, stop.meaning);
  EXPECT_EQ(answer["end"].text, stop.word.empty() ? "rezolvat" : "oprit");
  EXPECT_EQ(e2e::FirstDifference(*expected.errors, answer["diagnosis"].text), "");

  std::vector<std::string> written;
  for (const JsonValue& name : answer["written"].items) written.push_back(name.text);
  std::vector<std::string> left;
  for (const char* name : {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"}) {
    if (expected.files.count(name) != 0) left.push_back(name);
  }
  EXPECT_EQ(written, left);
}

// While a net is painted the page learns of a Pas 0 stop alone: a stop
// further on says nothing about the stickers being painted.
TEST_P(SolveAnswerTest, TheNetCheckNamesAPas0StopOnly) {
  const std::string dir = e2e::CaseDir(GetParam().name);
  const StopWords& stop = StopOfPage(e2e::ExpectedOf(dir).files.at("Rezolv.htm"));
  const JsonValue check = test::ReadAnswer(NetCheckAnswer(e2e::ReadFile(dir + "/CUBE_IN.TXT")));
  const StopWords& shown = stop.in_pas0 ? stop : kNoStop;
  EXPECT_EQ(check["stop"].text, shown.word);
  EXPECT_EQ(check["message"].text, shown.message);
  EXPECT_EQ(check["meaning"].utf8, shown.meaning);
}

// The page lists a run's sub-steps by the names it is handed: a run goes
// through them in the order of the tests' own list, every one of them when
// it ends normally, up to the one that stops it otherwise.
TEST_P(SolveAnswerTest, HandsOverTheSubStepsByTheirNamesInOrder) {
  const std::string dir = e2e::CaseDir(GetParam().name);
  const JsonValue answer = test::ReadAnswer(SolveAnswer(e2e::ReadFile(dir + "/CUBE_IN.TXT")));
  std::vector<std::string_view> names;
  for (const JsonValue& step : answer["steps"].items) names.push_back(step["name"].text);
  ASSERT_LE(names.size(), test::kSubStepNames.size());
  const std::vector<std::string_view> first(test::kSubStepNames.begin(),
                                            test::kSubStepNames.begin() + names.size());
  EXPECT_EQ(names, first);
  if (answer["stop"].text.empty()) {
    EXPECT_EQ(names.size(), test::kSubStepNames.size());
  }
}

std::string CaseName(const testing::TestParamInfo<e2e::E2eCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Fixtures, SolveAnswerTest, testing::ValuesIn(RunCases()), CaseName);

// A net for each stop, and the sub-step that finds it: the page shows the
// stop's words under that sub-step's name, and while the net is painted it
// learns of the two Pas 0 stops.
TEST(StopAnswerTest, EachStopComesWithItsWordsUnderItsSubStep) {
  const struct {
    const char* fixture;
    const StopWords& stop;
    std::string_view sub_step;
  } kCases[] = {
      {"two_centres_same_letter", kStops[0], "Pas 0.1"},
      {"stickers_swapped_between_cubies", kStops[1], "Pas 0.2"},
      {"one_twisted_corner_ldb", kStops[2], "III.b"},
      {"two_edges_exchanged_ub_rb", kStops[3], "III.c"},
      {"one_flipped_edge_rb", kStops[4], "III.d"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    const std::string input = e2e::ReadFile(e2e::CaseDir(c.fixture) + "/CUBE_IN.TXT");
    const JsonValue answer = test::ReadAnswer(SolveAnswer(input));
    EXPECT_EQ(answer["end"].text, "oprit");
    EXPECT_EQ(answer["stop"].text, c.stop.word);
    EXPECT_EQ(answer["message"].text, c.stop.message);
    EXPECT_EQ(answer["meaning"].utf8, c.stop.meaning);
    ASSERT_FALSE(answer["steps"].items.empty());
    EXPECT_EQ(answer["steps"].items.back()["name"].text, c.sub_step);

    const JsonValue check = test::ReadAnswer(NetCheckAnswer(input));
    const StopWords& shown = c.stop.in_pas0 ? c.stop : kNoStop;
    EXPECT_EQ(check["stop"].text, shown.word);
    EXPECT_EQ(check["message"].text, shown.message);
    EXPECT_EQ(check["meaning"].utf8, shown.meaning);
  }
}

// A scramble's net, typed back in, is the same net: the page's two ways of
// entering a cube agree. A refused source gives no net and a reason.
TEST(MadeNetAnswerTest, AScramblesNetReadsBackAsItselfAndARefusalHasAReason) {
  for (const char* scramble : {"", "R U R' U'", "F2 B_ L D2 U'"}) {
    const JsonValue made = test::ReadAnswer(ScrambleNetAnswer(scramble));
    ASSERT_TRUE(made["ok"].boolean) << scramble;
    EXPECT_EQ(made["error"].text, "");
    EXPECT_EQ(made["net"].text.size(), 9u * 14u);
    std::string lf = made["net"].text;
    std::erase(lf, '\r');
    const JsonValue typed = test::ReadAnswer(TextNetAnswer(lf));
    EXPECT_TRUE(typed["ok"].boolean);
    EXPECT_EQ(typed["net"].text, made["net"].text) << scramble;
  }
  for (const JsonValue& refused : {test::ReadAnswer(ScrambleNetAnswer("R Q")), test::ReadAnswer(TextNetAnswer("V\nV"))}) {
    EXPECT_FALSE(refused["ok"].boolean);
    EXPECT_EQ(refused["net"].text, "");
    EXPECT_NE(refused["error"].text, "");
  }
}

// The run's answer carries the sentence that keeps the real cube held as
// it was entered, with the entered net's own centre colours.
TEST(SolveAnswerTest, SaysHowTheRealCubeStaysHeldInTheNetsColours) {
  const JsonValue made = test::ReadAnswer(ScrambleNetAnswer("R U R' U'"));
  std::string net = made["net"].text;
  // Blue in front and red on top: the letters of two faces exchanged.
  for (char& c : net) c = c == 'V' ? 'B' : c == 'B' ? 'V' : c == 'A' ? 'R' : c == 'R' ? 'A' : c;
  const JsonValue answer = test::ReadAnswer(SolveAnswer(net));
  EXPECT_EQ(answer["hold"].utf8,
            "Țineți cubul adevărat ca până acum: centrul albastru spre dumneavoastră, centrul roșu sus.");
  EXPECT_EQ(answer["hold_start"].utf8,
            "Țineți cubul cu centrul albastru spre dumneavoastră și centrul roșu în sus, tot timpul; mutările se citesc așa.");
}

// The page lays the 54 face cells on the cube from this; a cell named twice
// would hide a sticker.
TEST(NetLayoutAnswerTest, NamesEachOfTheFiftyFourFaceCellsOnce) {
  const JsonValue layout = test::ReadAnswer(NetLayoutAnswer());
  ASSERT_EQ(layout.items.size(), 54u);
  std::set<std::pair<double, double>> cells;
  for (const JsonValue& cell : layout.items) {
    ASSERT_EQ(cell.items.size(), 6u);
    cells.emplace(cell[0].number, cell[1].number);
  }
  EXPECT_EQ(cells.size(), 54u);
}

}  // namespace
}  // namespace qaro
