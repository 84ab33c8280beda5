/*
 * Checks the mend through its JSON answer alone, in three ways. The first test plays every asked
 * move with every listed slip on the tests' own cube and compares the end state with the asked
 * move made by itself. The second pins exact notations, sentences and words for chosen requests,
 * including how turns merge and cancel. The third holds malformed requests to the one refusal
 * text.
 */
#include "page_answers/slip_mend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/applet_order.h"
#include "tests/support/json_answer.h"
#include "tests/support/net_model.h"

namespace qaro {
namespace {

using test::JsonValue;



constexpr const char* kTokens[] = {"F1", "F3", "B1", "B3", "R1", "R3",
                                   "L1", "L3", "U1", "U3", "D1", "D3"};

// What can be made in place of an asked move: every face turn either way
// and half, nothing, or the asked move twice (filled in per move).
std::vector<std::string> Slips(const std::string& asked_notation) {
  // Twenty slips per move, so 240 pairs over the twelve tokens. One of the eighteen single turns
  // is the asked move itself, whose mend is empty.
  std::vector<std::string> slips = {"", asked_notation + " " + asked_notation};
  for (const char* face : {"F", "B", "R", "L", "U", "D"}) {
    for (const char* suffix : {"", "'", "2"}) slips.push_back(std::string(face) + suffix);
  }
  return slips;
}

// After the slip and its mend the cube is where the asked move alone takes
// it, by the tests' own cube; the mend's notation and its tokens say the
// same turns, and a slip on the asked face is mended by one move.
TEST(MendAnswerTest, EverySlipAndItsMendComeToTheAskedMove) {
  for (const char* token : kTokens) {
    const std::string asked = std::string(1, token[0]) + (token[1] == '3' ? "'" : "");
    test::Net want = test::LabelledNet();
    test::ApplyMoves(want, test::Notation(asked));
    for (const std::string& slip : Slips(asked)) {
      const JsonValue answer = test::ReadAnswer(MendAnswer(std::string(token) + " " + slip));
      ASSERT_TRUE(answer["ok"].boolean) << token << " " << slip;
      test::Net cube = test::LabelledNet();
      test::ApplyMoves(cube, test::Notation(slip));
      // Copied after the slip but before the mend, so that the tokens and the notation are each
      // played from the same slipped cube.
      test::Net by_tokens = cube;
      std::string notations;
      for (const JsonValue& turn : answer["mend"].items) {
        notations += turn["notation"].text + " ";
        std::string tokens;
        for (const JsonValue& t : turn["tokens"].items) tokens += t.text;
        // The tokens are parsed as one joined string, "R1R1" for a half turn.
        const std::optional<test::Moves> moves = test::ParsePageMoves(tokens);
        ASSERT_TRUE(moves) << tokens;
        test::ApplyMoves(by_tokens, *moves);
      }
      test::ApplyMoves(cube, test::Notation(notations));
      EXPECT_EQ(cube, want) << token << " made " << slip << ", mended " << notations;
      EXPECT_EQ(by_tokens, want) << token << " made " << slip << ", mended " << notations;
      const bool same_face = slip.empty() || slip[0] == token[0];
      // One face's turns merge into a single turn, or into none when the asked move was made after
      // all. With two faces the undoing turn and the asked one cannot merge, so there are exactly
      // two.
      if (same_face) EXPECT_LE(answer["mend"].items.size(), 1u) << token << " made " << slip;
      else EXPECT_EQ(answer["mend"].items.size(), 2u) << token << " made " << slip;
    }
  }
}

TEST(MendAnswerTest, GivesTheMendInNotationWordsAndOneSentence) {
  const struct {
    std::string_view request;
    std::string_view notations;  // with a blank after each
    std::string_view said;
  } cases[] = {
      {"R1 R'", "R2 ", "Pentru a repara, faceți: R2"},
      {"R1 R2", "R' ", "Pentru a repara, faceți: R'"},
      {"R1 R R", "R' ", "Pentru a repara, faceți: R'"},
      {"R3 R' R'", "R ", "Pentru a repara, faceți: R"},
      {"R1 ", "R ", "Pentru a repara, faceți: R"},
      {"R1", "R ", "Pentru a repara, faceți: R"},
      {"B3 U", "U' B' ", "Pentru a repara, faceți: U' B'"},
      {"B3 L2", "L2 B' ", "Pentru a repara, faceți: L2 B'"},
      {"D1 F'  U", "U' F D ", "Pentru a repara, faceți: U' F D"},
      {"U1 U", "", "Nu e nimic de reparat: cubul este cum trebuie."},
  };
  for (const auto& c : cases) {
    const JsonValue answer = test::ReadAnswer(MendAnswer(c.request));
    std::string notations;
    for (const JsonValue& turn : answer["mend"].items) notations += turn["notation"].text + " ";
    EXPECT_EQ(notations, c.notations) << c.request;
    EXPECT_EQ(answer["said"].utf8, c.said) << c.request;
  }
  // Undoing L takes 3 quarters and the asked L' another 3; 6 leaves 2, a half turn, hence the two
  // tokens.
  const JsonValue half = test::ReadAnswer(MendAnswer("L3 L"));
  ASSERT_EQ(half["mend"].items.size(), 1u);
  EXPECT_EQ(half["mend"][0]["words"].utf8, "fața din stânga, o jumătate de tură, în oricare sens");
  EXPECT_EQ(half["mend"][0]["tokens"].items.size(), 2u);
  const JsonValue quarter = test::ReadAnswer(MendAnswer("B3 U"));
  EXPECT_EQ(quarter["mend"][0]["words"].utf8,
            "fața de sus, în sens invers acelor de ceasornic privind fața de sus");
}

TEST(MendAnswerTest, RefusesWhatIsNoAskedMoveOrNoFaceTurn) {
  // "R2" is no applet token, and "R3" no standard notation, so each form is refused in the other's
  // place. A tab does not separate words: it stays in "U\t" and spoils the suffix.
  for (std::string_view request : {"", "R", "R2 U", "R1U", "X1 U", "R1 M", "R1 Rw", "R1 R3", "R1 R2'",
                                   "R1 x", "R1 U\t"}) {
    EXPECT_EQ(MendAnswer(request), "{\"ok\":false,\"mend\":[],\"said\":\"\"}") << request;
  }
}

}  // namespace
}  // namespace qaro
