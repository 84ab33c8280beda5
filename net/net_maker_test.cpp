// The made nets against the test model of the cube: a scramble must give the
// cube that the model's own turns give, a facelet string must land on the
// cells of the two-phase order, and every bad source must be refused with
// its message.
#include "net/net_maker.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/facelets.h"
#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

// The default letters in the model's face order U L F R B D.
constexpr test::FaceColours kDefaultColours = {'A', 'P', 'V', 'R', 'B', 'G'};

std::string ModelNet(std::string_view notation,
                     const test::FaceColours& colours = kDefaultColours) {
  test::Net net = test::SolvedNet(colours, '.');
  test::ApplyMoves(net, test::Notation(notation));
  return test::ToFileBytes(net);
}

struct ScrambleCase {
  const char* scramble;
  const char* model;  // the same turns in the model's notation
};

TEST(NetFromScrambleTest, GivesTheCubeOfTheModel) {
  const ScrambleCase cases[] = {
      {"", ""},
      {"F", "F"}, {"B", "B"}, {"R", "R"}, {"L", "L"}, {"U", "U"}, {"D", "D"},
      {"F'", "F'"}, {"B_", "B'"}, {"L2", "L2"},
      {"R U R' U'", "R U R' U'"},
      {"  F2 B' \tL_ D2  U R_ ", "F2 B' L' D2 U R'"},
      {"D' L2 B F_ R2 U' F R B2 L' D U2", "D' L2 B F' R2 U' F R B2 L' D U2"},
  };
  for (const ScrambleCase& c : cases) {
    MadeNet made = NetFromScramble(c.scramble);
    ASSERT_TRUE(made.ok()) << c.scramble << ": " << made.reason();
    EXPECT_EQ(made.value(), ModelNet(c.model)) << c.scramble;
  }
}

TEST(NetFromScrambleTest, UsesTheGivenLetters) {
  // U R F D L B = V B R A p G, so U L F R B D = V p R B G A.
  MadeNet made = NetFromScramble("R U2 F'", "VBRApG");
  ASSERT_TRUE(made.ok()) << made.reason();
  EXPECT_EQ(made.value(), ModelNet("R U2 F'", {'V', 'p', 'R', 'B', 'G', 'A'}));
}

TEST(NetFromScrambleTest, SolvedCubeIsTheDrawnNet) {
  EXPECT_EQ(NetFromScramble("").value(),
            "...AAA......\r\n...AAA......\r\n...AAA......\r\n"
            "PPPVVVRRRBBB\r\nPPPVVVRRRBBB\r\nPPPVVVRRRBBB\r\n"
            "...GGG......\r\n...GGG......\r\n...GGG......\r\n");
}

// Facelet strings of single turns as two-phase solvers write them.
struct FaceletCase {
  const char* facelets;
  const char* turns;
};
constexpr FaceletCase kKnownFacelets[] = {
    {"UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB", ""},
    {"UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB", "R"},
    {"UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB", "F"},
    {"UUUUUUUUUBBBRRRRRRRRRFFFFFFDDDDDDDDDFFFLLLLLLLLLBBBBBB", "U"},
    {"RRRUUUUUURRDRRDRRDFFFFFFFFFDDDDDDLLLULLULLULLBBBBBBBBB", "B"},
    {"UUUUUUUUURRRRRRFFFFFFFFFLLLDDDDDDDDDLLLLLLBBBBBBBBBRRR", "D"},
    {"BUUBUUBUURRRRRRRRRUFFUFFUFFFDDFDDFDDLLLLLLLLLBBDBBDBBD", "L"},
};

TEST(NetFromFaceletsTest, PlacesEveryFaceletOnItsCell) {
  for (const FaceletCase& c : kKnownFacelets) {
    MadeNet made = NetFromFacelets(c.facelets);
    ASSERT_TRUE(made.ok()) << c.facelets << ": " << made.reason();
    EXPECT_EQ(made.value(), ModelNet(c.turns)) << c.turns;
  }
}

TEST(NetFromFaceletsTest, RoundTripsThroughTheNet) {
  for (const FaceletCase& c : kKnownFacelets) {
    EXPECT_EQ(test::FaceletsFromNet(NetFromFacelets(c.facelets, "GBPVRA").value(), "GBPVRA"),
              c.facelets);
  }
  for (const char* scramble : {"R U R' U'", "D' L2 B F' R2 U' F R B2 L' D U2"}) {
    const std::string net = NetFromScramble(scramble).value();
    MadeNet again = NetFromFacelets(test::FaceletsFromNet(net));
    ASSERT_TRUE(again.ok()) << again.reason();
    EXPECT_EQ(again.value(), net) << scramble;
  }
}

TEST(FaceletsFromNetTest, MarksCellsOfNoFaceLetter) {
  std::string net = NetFromScramble("").value();
  net[3] = 'x';
  EXPECT_EQ(test::FaceletsFromNet(net).substr(0, 10), "?UUUUUUUUR");
}

constexpr char kCrLfNet[] =
    "...VBP......\r\n...AVV......\r\n...AAG......\r\n"
    "BRPVVBPPAGGP\r\nRBRBRBVAGAPG\r\nRAVRPARRRABB\r\n"
    "...BGV......\r\n...PGV......\r\n...GPG......\r\n";

std::string WithLineEnds(std::string_view line_end) {
  std::string text;
  std::string_view rest = kCrLfNet;
  while (!rest.empty()) {
    std::size_t end = rest.find("\r\n");
    text.append(rest.substr(0, end));
    text.append(line_end);
    rest.remove_prefix(end + 2);
  }
  return text;
}

TEST(NetFromTextTest, MendsLineEndsAndByteOrderMark) {
  const std::string inputs[] = {
      kCrLfNet,
      WithLineEnds("\n"),
      WithLineEnds("\r"),
      "\xEF\xBB\xBF" + WithLineEnds("\n"),
      WithLineEnds("  \n") + "\n \n",
      WithLineEnds("\r\n").substr(0, sizeof kCrLfNet - 3),  // no end after row 9
  };
  for (const std::string& input : inputs) {
    MadeNet made = NetFromText(input);
    ASSERT_TRUE(made.ok()) << test::Describe(*test::FromFileBytes(kCrLfNet)) << made.reason();
    EXPECT_EQ(made.value(), kCrLfNet);
  }
}

TEST(NetFromTextTest, KeepsFrameCellsAndLetterCase) {
  std::string net = NetFromScramble("R").value();
  net[0] = '#';
  net[3] = 'a';
  EXPECT_EQ(NetFromText(net).value(), net);
  // A Ctrl-Z among the cells is a cell, even the last one.
  net[8 * 14 + 11] = '\x1a';
  EXPECT_EQ(NetFromText(net).value(), net);
  EXPECT_EQ(NetFromText(net + "\x1a").value(), net);
}

struct ErrorCase {
  const char* name;
  MadeNet made;
  std::string error;
};

TEST(NetMakerTest, RefusesEveryBadSourceWithItsReason) {
  std::string short_row = WithLineEnds("\n");
  short_row.erase(13 * 4 + 3, 2);  // row 5 loses two cells
  std::string long_row = WithLineEnds("\n");
  long_row.insert(13 * 2 + 12, " x");
  std::string frame_in_face = kCrLfNet;
  frame_in_face[14 * 5 + 10] = '.';
  std::string extra_line = WithLineEnds("\n") + "\nABC\n";
  const ErrorCase cases[] = {
      {"bad turn", NetFromScramble("R U X"), test::UnknownMoveMessage("X", 3)},
      {"five colours", NetFromScramble("R", "ARVGP"),
       "Culorile \"ARVGP\" au 5 litere; trebuie sase, pentru fetele U, R, F, D, L, B"},
      {"not a colour", NetFromFacelets(kKnownFacelets[0].facelets, "ARVXPB"),
       "Culoarea necunoscuta \"X\" la pozitia 4 (culorile sunt V, B, R, A, P, G)"},
      {"colour twice", NetFromScramble("R", "ARVGPa"),
       "Culoarea a apare de doua ori (pozitiile 1 si 6)"},
      {"53 facelets", NetFromFacelets(std::string(kKnownFacelets[0].facelets).substr(1)),
       "Sirul de fete are 53 litere; trebuie sa aiba 54 (U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 "
       "B1..B9)"},
      {"facelet letter", NetFromFacelets(
           "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBb"),
       "Litera necunoscuta \"b\" la pozitia 54 (literele sunt U, R, F, D, L, B)"},
      {"centre", NetFromFacelets(
           "UUUUUUUUURRRRFRRRRFFFFRFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB"),
       "La pozitia 14, centrul fetei R, trebuie sa stea R, nu F"},
      {"count", NetFromFacelets(
           "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBU"),
       "Litera U apare de 10 ori; fiecare litera trebuie sa apara de 9 ori"},
      {"few lines", NetFromText("...AAA......\n...AAA......\n"),
       "Textul are doar 2 linii; desfasurata cubului are noua linii de cate douasprezece "
       "caractere"},
      {"short row", NetFromText(short_row),
       "Linia 5 are doar 10 caractere; fiecare linie are douasprezece"},
      {"long row", NetFromText(long_row),
       "Linia 3 are 14 caractere; fiecare linie are douasprezece"},
      {"frame in a face", NetFromText(frame_in_face),
       "Linia 6, coloana 11: \".\" nu este o culoare (V, B, R, A, P, G)"},
      {"extra line", NetFromText(extra_line),
       "Linia 11 este in plus; desfasurata cubului are noua linii"},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_FALSE(c.made.ok()) << c.name;
    EXPECT_EQ(c.made.value(), "") << c.name;
    EXPECT_EQ(c.made.reason(), c.error) << c.name;
  }
}

}  // namespace
}  // namespace qaro
