/*
 * Checks the Romanian words for moves and for holding the cube, as whole texts. The nets for the
 * hold sentence are made from a scramble, most cases giving six centre letters too, so each can
 * say which colour must be named in front and on top.
 */
#include "page_answers/move_words.h"

#include <gtest/gtest.h>

#include "net/net_maker.h"
#include "text/follow.h"

namespace qaro {
namespace {

TEST(MoveWordsTest, AHalfTurnSaysEitherSenseWillDo) {
  EXPECT_EQ(MoveWords('B', 2), "fața din spate, o jumătate de tură, în oricare sens");
  EXPECT_EQ(MoveWords('L', 2), "fața din stânga, o jumătate de tură, în oricare sens");
}

TEST(MoveWordsTest, NoFaceOrNoTurnHasNoWords) {
  EXPECT_EQ(MoveWords('X', 1), "");
  EXPECT_EQ(MoveWords('R', 0), "");
  EXPECT_EQ(MoveWords('R', 4), "");
}

// The sentence names the centres the net shows in front and on top, in
// any colours and in either case of their letters.
TEST(MoveWordsTest, TheHoldSentenceNamesTheNetsFrontAndUpCentres) {
  const struct {
    // The third letter is the front and the first the top: ARVGPB has V, verde, in front and A,
    // alb, up.
    std::string_view letters;  // U R F D L B
    std::string_view sentence;
  } cases[] = {
      {"ARVGPB", "Țineți cubul adevărat ca până acum: centrul verde spre dumneavoastră, centrul alb sus."},
      {"GPBARV", "Țineți cubul adevărat ca până acum: centrul albastru spre dumneavoastră, centrul galben sus."},
      {"VARBGP", "Țineți cubul adevărat ca până acum: centrul roșu spre dumneavoastră, centrul verde sus."},
      {"BGPVAR", "Țineți cubul adevărat ca până acum: centrul portocaliu spre dumneavoastră, centrul albastru sus."},
      {"RBAPVG", "Țineți cubul adevărat ca până acum: centrul alb spre dumneavoastră, centrul roșu sus."},
      {"PVGRBA", "Țineți cubul adevărat ca până acum: centrul galben spre dumneavoastră, centrul portocaliu sus."},
  };
  for (const auto& c : cases) {
    // Face turns leave the centres where they are, so the scramble must not change the sentence.
    const MadeNet net = NetFromScramble("R U F", c.letters);
    ASSERT_TRUE(net.ok()) << c.letters;
    EXPECT_EQ(HoldSentence(net.value(), text::kHoldSentence), c.sentence) << c.letters;
    std::string lower = net.value();
    // Shifts only A to Z, so the frame cells and line ends stay as they were.
    for (char& ch : lower) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    EXPECT_EQ(HoldSentence(lower, text::kHoldSentence), c.sentence) << c.letters;
  }
}

TEST(MoveWordsTest, ACentreOfNoColourIsNamedAsThePageDrawsIt) {
  std::string net = NetFromScramble("").value();
  // Each line takes 14 bytes, 12 cells and the line end, so this is byte 4 * 14 + 4 = 60.
  net[4 * 14 + 4] = 'X';  // the front centre: row 5, column 5
  EXPECT_EQ(HoldSentence(net, text::kHoldSentence),
            "Țineți cubul adevărat ca până acum: centrul gri spre dumneavoastră, centrul alb sus.");
}

}  // namespace
}  // namespace qaro
