// The facts the tutor page shows beside the cube, judged on the test model's
// own cube: each sub-step's pieces are home once its moves are made, a stop
// in phase III points at exactly the pieces that cannot be finished, and a
// painted net's impossible pieces are named with their kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/json_answer.h"
#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"
#include "tests/support/random_cube.h"
#include "page_answers/core_answers.h"

namespace qaro {
namespace {

using test::Face;
using test::JsonValue;

// U = A, L = P, F = V, R = R, B = B, D = G.


char CentreColour(const test::Net& net, Face face) {
  const test::Cell centre = test::CentreCell(face);
  return net.At(centre.row, centre.col);
}

char StickerColour(const test::Net& net, std::string_view place, Face face) {
  const test::Cell cell = *test::StickerCell(place, face);
  return net.At(cell.row, cell.col);
}

// The piece at place shows each face's own colour on that face.
bool IsHome(const test::Net& net, std::string_view place) {
  for (Face face : test::PositionFaces(place)) {
    if (StickerColour(net, place, face) != CentreColour(net, face)) return false;
  }
  return true;
}

// The piece at place has the colours of the piece that belongs there.
bool IsPlaced(const test::Net& net, std::string_view place) {
  std::multiset<char> shown;
  std::multiset<char> wanted;
  for (Face face : test::PositionFaces(place)) {
    shown.insert(StickerColour(net, place, face));
    wanted.insert(CentreColour(net, face));
  }
  return shown == wanted;
}

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const std::vector<std::string>& places) {
  Cells cells;
  for (const std::string& place : places) {
    for (Face face : test::PositionFaces(place)) {
      const test::Cell cell = *test::StickerCell(place, face);
      cells.emplace_back(cell.row, cell.col);
    }
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

Cells CellsIn(const JsonValue& cells) {
  Cells out;
  for (const JsonValue& cell : cells.items) {
    out.emplace_back(static_cast<int>(cell[0].number), static_cast<int>(cell[1].number));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> NamesIn(const JsonValue& names) {
  std::vector<std::string> out;
  for (const JsonValue& name : names.items) out.push_back(name.text);
  std::sort(out.begin(), out.end());
  return out;
}

void MakeMoves(test::Net& net, const JsonValue& step) {
  for (const JsonValue& move : step["moves"].items) {
    const std::optional<test::Moves> moves = test::ParsePageMoves(move[0].text);
    ASSERT_TRUE(moves.has_value()) << move[0].text;
    test::ApplyMoves(net, *moves);
  }
}

// What a sub-step works on, as its heading and the method name it: the
// face a person looks at, the places of its pieces, and whether they end
// the sub-step home or only in their places (the back layer is first placed,
// then turned).
struct SubStepWork {
  const char* focus;
  std::vector<std::string> places;
  bool home;
};

const std::vector<std::string> kBackCorners = {"LDB", "LUB", "RDB", "RUB"};
const std::vector<std::string> kBackEdges = {"DB", "LB", "RB", "UB"};

const std::map<std::string, SubStepWork>& Works() {
  static const std::map<std::string, SubStepWork> works = {
      {"Pas 0.1", {"F", {}, true}},          {"Pas 0.2", {"F", {}, true}},
      {"I.a", {"F", {"UF"}, true}},          {"I.b", {"F", {"LF"}, true}},
      {"I.c", {"F", {"RF"}, true}},          {"I.d", {"F", {"DF"}, true}},
      {"I.e", {"F", {"LUF"}, true}},         {"I.f", {"F", {"RUF"}, true}},
      {"I.g", {"F", {"LDF"}, true}},         {"I.h", {"F", {"RDF"}, true}},
      {"II.a", {"F", {"LU"}, true}},         {"II.b", {"F", {"LD"}, true}},
      {"II.c", {"F", {"RU"}, true}},         {"II.d", {"F", {"RD"}, true}},
      {"III.a", {"B", kBackCorners, false}}, {"III.b", {"B", kBackCorners, true}},
      {"III.c", {"B", kBackEdges, false}},   {"III.d", {"B", kBackEdges, true}},
  };
  return works;
}

TEST(TutorFactsTest, EachSubStepsPiecesAreHomeOnceItsMovesAreMade) {
  test::Random random(41);
  for (int i = 0; i < 30; ++i) {
    test::Net net =
        test::RenderCubies(test::RandomCubies(random), test::kStandardColours, test::SolvedNet(test::kStandardColours));
    const JsonValue answer = test::ReadAnswer(SolveAnswer(test::ToFileBytes(net)));
    ASSERT_EQ(answer["end"].text, "rezolvat");
    ASSERT_EQ(answer["steps"].items.size(), Works().size());
    for (const JsonValue& step : answer["steps"].items) {
      const std::string& name = step["name"].text;
      const SubStepWork& work = Works().at(name);
      MakeMoves(net, step);
      EXPECT_EQ(step["focus"].text, work.focus) << name;
      EXPECT_EQ(NamesIn(step["places"]), work.places) << name;
      EXPECT_EQ(CellsIn(step["piece"]), CellsOf(work.places)) << name;
      for (const std::string& place : work.places) {
        EXPECT_TRUE(work.home ? IsHome(net, place) : IsPlaced(net, place))
            << name << " leaves " << place << "\n"
            << test::Describe(net);
      }
    }
    EXPECT_TRUE(test::IsSolved(net));
    EXPECT_EQ(answer["faulty_places"].items.size(), 0u);
    EXPECT_EQ(answer["faulty"].items.size(), 0u);
  }
}

// The back pieces that a person at the stop sees wrong, found on the model:
// corners and edges that do not show the back colour on the back, or edges
// that are not in their places.
std::vector<std::string> NotFacingBack(const test::Net& net,
                                       const std::vector<std::string>& places) {
  std::vector<std::string> out;
  for (const std::string& place : places) {
    if (StickerColour(net, place, Face::kB) != CentreColour(net, Face::kB)) out.push_back(place);
  }
  return out;
}

std::vector<std::string> NotPlaced(const test::Net& net, const std::vector<std::string>& places) {
  std::vector<std::string> out;
  for (const std::string& place : places) {
    if (!IsPlaced(net, place)) out.push_back(place);
  }
  return out;
}

struct StopCase {
  test::Defect defect;
  const char* stop;  // the sub-step the run stops in
  std::vector<std::string> (*faulty)(const test::Net&, const std::vector<std::string>&);
  const std::vector<std::string>& among;
  std::size_t fewest;
  std::size_t most;
};

TEST(TutorFactsTest, APhaseThreeStopPointsAtExactlyThePiecesThatCannotBeFinished) {
  const StopCase cases[] = {
      {test::Defect::kTwistedCorner, "III.b", NotFacingBack, kBackCorners, 1, 4},
      {test::Defect::kSwappedEdges, "III.c", NotPlaced, kBackEdges, 2, 2},
      {test::Defect::kSwappedCorners, "III.c", NotPlaced, kBackEdges, 2, 2},
      {test::Defect::kFlippedEdge, "III.d", NotFacingBack, kBackEdges, 1, 1},
  };
  test::Random random(43);
  for (const StopCase& c : cases) {
    for (int i = 0; i < 25; ++i) {
      const test::CubieState broken =
          test::WithDefect(test::RandomCubies(random), c.defect, random);
      test::Net net = test::RenderCubies(broken, test::kStandardColours, test::SolvedNet(test::kStandardColours));
      const JsonValue answer = test::ReadAnswer(SolveAnswer(test::ToFileBytes(net)));
      ASSERT_EQ(answer["end"].text, "oprit") << c.stop;
      ASSERT_EQ(answer["steps"].items.back()["name"].text, c.stop);
      for (const JsonValue& step : answer["steps"].items) MakeMoves(net, step);
      std::vector<std::string> expected = c.faulty(net, c.among);
      std::sort(expected.begin(), expected.end());
      EXPECT_GE(expected.size(), c.fewest) << c.stop << "\n" << test::Describe(net);
      EXPECT_LE(expected.size(), c.most) << c.stop << "\n" << test::Describe(net);
      EXPECT_EQ(NamesIn(answer["faulty_places"]), expected) << c.stop << "\n"
                                                            << test::Describe(net);
      EXPECT_EQ(CellsIn(answer["faulty"]), CellsOf(expected)) << c.stop;
    }
  }
}

// The page outlines a painted net's impossible pieces by these words.
TEST(TutorFactsTest, ThePaintedNetsImpossiblePiecesCarryTheirKind) {
  struct PaintCase {
    const char* name;
    std::vector<std::pair<std::string, Face>> from;  // stickers whose colours move
    std::vector<std::pair<std::string, Face>> to;
    std::vector<std::string> places;
    const char* kind;
  };
  const PaintCase cases[] = {
      // UR painted with UF's F colour: UR and UF both show U and F.
      {"copy", {{"UF", Face::kF}}, {{"UR", Face::kR}}, {"RU", "UF"}, "dubla"},
      // RUF's U and F stickers exchanged: its own colours, mirrored.
      {"mirror",
       {{"RUF", Face::kU}, {"RUF", Face::kF}},
       {{"RUF", Face::kF}, {"RUF", Face::kU}},
       {"RUF"},
       "oglinda"},
      // DB painted with its own D colour twice.
      {"one colour twice", {{"DB", Face::kD}}, {{"DB", Face::kB}}, {"DB"}, "necunoscuta"},
  };
  for (const PaintCase& c : cases) {
    test::Net net = test::SolvedNet(test::kStandardColours);
    const test::Net before = net;
    for (std::size_t i = 0; i < c.from.size(); ++i) {
      const test::Cell to = *test::StickerCell(c.to[i].first, c.to[i].second);
      net.At(to.row, to.col) = StickerColour(before, c.from[i].first, c.from[i].second);
    }
    const JsonValue check = test::ReadAnswer(NetCheckAnswer(test::ToFileBytes(net)));
    std::vector<std::string> places;
    Cells cells;
    for (const JsonValue& piece : check["pieces"].items) {
      places.push_back(piece["place"].text);
      EXPECT_EQ(piece["kind"].text, c.kind) << c.name;
      const Cells own = CellsIn(piece["cells"]);
      EXPECT_EQ(own, CellsOf({piece["place"].text})) << c.name;
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, c.places) << c.name;
    EXPECT_NE(check["message"].text, "") << c.name;
  }
}

const char* const kPlaces[] = {"LDF", "LDB", "LUF", "LUB", "RDF", "RDB", "RUF", "RUB", "LD", "LU",
                               "LF",  "LB",  "RD",  "RU",  "RF",  "RB",  "DF",  "DB",  "UF", "UB"};

std::multiset<char> ColoursAt(const test::Net& net, std::string_view place) {
  std::multiset<char> colours;
  for (Face face : test::PositionFaces(place)) colours.insert(StickerColour(net, place, face));
  return colours;
}

// Two stickers of different pieces exchanged, as a person peeling stickers
// would: whenever the run refuses the cube in Pas 0 the check names a
// piece, it names one of the two at least, and everything it names is one
// of them or holds the colours of one of them.
TEST(TutorFactsTest, AfterTwoStickersAreExchangedTheCheckNamesTheirPieces) {
  test::Random random(47);
  int refused = 0;
  for (int i = 0; i < 300; ++i) {
    test::Net net =
        test::RenderCubies(test::RandomCubies(random), test::kStandardColours, test::SolvedNet(test::kStandardColours));
    const std::string first = kPlaces[random.Below(20)];
    std::string second = kPlaces[random.Below(20)];
    while (second == first) second = kPlaces[random.Below(20)];
    const std::vector<Face> first_faces = test::PositionFaces(first);
    const std::vector<Face> second_faces = test::PositionFaces(second);
    const test::Cell a =
        *test::StickerCell(first, first_faces[random.Below(static_cast<int>(first_faces.size()))]);
    const test::Cell b = *test::StickerCell(
        second, second_faces[random.Below(static_cast<int>(second_faces.size()))]);
    std::swap(net.At(a.row, a.col), net.At(b.row, b.col));

    const JsonValue check = test::ReadAnswer(NetCheckAnswer(test::ToFileBytes(net)));
    const bool stops = check["stop"].text == "nu-e-cub";
    refused += stops;
    EXPECT_EQ(stops, !check["pieces"].items.empty()) << test::Describe(net);
    bool names_one = check["pieces"].items.empty();
    for (const JsonValue& piece : check["pieces"].items) {
      const std::string& place = piece["place"].text;
      names_one = names_one || place == first || place == second;
      const std::multiset<char> colours = ColoursAt(net, place);
      EXPECT_TRUE(place == first || place == second || colours == ColoursAt(net, first) ||
                  colours == ColoursAt(net, second))
          << place << " for " << first << " and " << second << "\n"
          << test::Describe(net);
    }
    EXPECT_TRUE(names_one) << first << " and " << second << "\n" << test::Describe(net);
  }
  EXPECT_GT(refused, 100);
}

// The move is quoted as the characters typed; no-break spaces part moves.
TEST(TutorFactsTest, ARefusedScrambleNamesTheMoveAsTypedAndItsPlaceInMoves) {
  const struct {
    std::string_view scramble;
    std::string_view shown;
    int place;
  } cases[] = {
      {"R  U2\tQ' x", "Q'", 3},
      {"U\xC2\xA0" "F\xE2\x80\xAF" "R\xC8\x9B", "R\xC8\x9B", 3},
      {"U\xE3\x80\x80" "F\x1B[0m", "F\\x1B[0m", 2},
  };
  for (const auto& c : cases) {
    const JsonValue made = test::ReadAnswer(ScrambleNetAnswer(c.scramble));
    EXPECT_FALSE(made["ok"].boolean);
    EXPECT_EQ(made["error"].utf8, test::UnknownMoveMessage(c.shown, c.place)) << c.shown;
  }
}

}  // namespace
}  // namespace qaro
