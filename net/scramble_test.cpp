// The scramble reader against the test model's own reading of standard
// notation: every spelling of every move must give the model's cube, centres
// included, and the moves must keep the identities of a real cube.
#include "net/scramble.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/net_maker.h"
#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

// The default letters in the model's face order U L F R B D.
constexpr test::FaceColours kDefaultColours = {'A', 'P', 'V', 'R', 'B', 'G'};

// A start that no single move undoes, so a move made the wrong way shows.
constexpr std::string_view kStart = "R U F' L2 D B' ";

std::string ModelNet(std::string_view standard) {
  test::Net net = test::SolvedNet(kDefaultColours, '.');
  const std::optional<test::LayerMoves> moves = test::ParseStandard(standard);
  EXPECT_TRUE(moves.has_value()) << standard;
  if (moves) test::ApplyLayerMoves(net, *moves);
  return test::ToFileBytes(net);
}

std::string ProductNet(std::string_view scramble) {
  const MadeNet made = NetFromScramble(scramble);
  EXPECT_TRUE(made.ok()) << scramble << ": " << made.reason();
  return made.value();
}

// Every name a move can have, and how the model writes it.
struct MoveName {
  const char* written;
  const char* standard;
};
constexpr MoveName kNames[] = {
    {"F", "F"},   {"B", "B"},   {"R", "R"},   {"L", "L"},   {"U", "U"},   {"D", "D"},
    {"Fw", "f"},  {"Bw", "b"},  {"Rw", "r"},  {"Lw", "l"},  {"Uw", "u"},  {"Dw", "d"},
    {"f", "f"},   {"b", "b"},   {"r", "r"},   {"l", "l"},   {"u", "u"},   {"d", "d"},
    {"M", "M"},   {"E", "E"},   {"S", "S"},   {"x", "x"},   {"y", "y"},   {"z", "z"},
};

// Every way of writing how a move is made, and the standard one.
constexpr MoveName kSuffixes[] = {
    {"", ""},
    {"'", "'"},
    {"_", "'"},
    {"-", "'"},
    {"\xE2\x80\x99", "'"},  // ’
    {"\xE2\x80\xB2", "'"},  // ′
    {"2", "2"},
    {"2'", "2"},
    {"2_", "2"},
    {"2-", "2"},
    {"2\xE2\x80\x99", "2"},
    {"2\xE2\x80\xB2", "2"},
};

TEST(ScrambleReaderTest, EverySpellingGivesTheModelsCube) {
  for (const MoveName& name : kNames) {
    for (const MoveName& suffix : kSuffixes) {
      const std::string written = std::string(name.written) + suffix.written;
      const std::string standard = std::string(name.standard) + suffix.standard;
      EXPECT_EQ(ProductNet(std::string(kStart) + written),
                ModelNet(std::string(kStart) + standard))
          << written;
    }
  }
}

TEST(ScrambleReaderTest, ALongMixedScrambleGivesTheModelsCube) {
  std::string written;
  std::string standard;
  // Names and suffixes taken in a stride that meets every pair in turn.
  const std::size_t names = std::size(kNames);
  const std::size_t suffixes = std::size(kSuffixes);
  for (std::size_t i = 0; i < names * suffixes; ++i) {
    const MoveName& name = kNames[(i * 7) % names];
    const MoveName& suffix = kSuffixes[(i * 5) % suffixes];
    written += std::string(name.written) + suffix.written + (i % 3 == 0 ? "\t" : "  ");
    standard += std::string(name.standard) + suffix.standard + " ";
  }
  EXPECT_EQ(ProductNet(written), ModelNet(standard));
}

TEST(ScrambleReaderTest, LineEndsSeparateMovesLikeBlanks) {
  EXPECT_EQ(ProductNet("R U\r\nx\nM'\r"), ModelNet("R U x M'"));
}

// Every blank and line end of Unicode, the zero-width spaces and the byte
// order mark part moves as a blank does: alone, twice, at either end and
// beside a prime, whose bytes begin as some of theirs do.
TEST(ScrambleReaderTest, UnicodeBlanksSeparateMovesLikeBlanks) {
  const char* const blanks[] = {
      "\x0B",         "\x0C",         "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80",
      "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
      "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\x8B", "\xE2\x80\xA8",
      "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE2\x81\xA0", "\xE3\x80\x80", "\xEF\xBB\xBF",
  };
  for (std::size_t n = 0; n < std::size(blanks); ++n) {
    const std::string blank = blanks[n];
    EXPECT_EQ(ProductNet(blank + "R" + blank + "U\xE2\x80\x99" + blank + blank + "F2" + blank),
              ModelNet("R U' F2"))
        << "blank " << n;
  }
}

// Pairs of scrambles that a real cube cannot tell apart.
struct SameCube {
  const char* left;
  const char* right;
};

TEST(ScrambleReaderTest, MovesKeepTheIdentitiesOfARealCube) {
  const SameCube cases[] = {
      {"x", "R M' L'"},  {"y", "U E' D'"},  {"z", "F S B'"},
      {"r", "R M'"},     {"Rw", "R M'"},    {"l", "L M"},   {"u", "U E'"},
      {"d", "D E"},      {"f", "F S"},      {"b", "B S'"},
      {"M M M M", ""},   {"E E E E", ""},   {"S S S S", ""},
      {"x x x x", ""},   {"Rw Rw Rw Rw", ""},
      {"M2", "M M"},     {"x2'", "x x"},    {"r'", "r r r"},
      {"x U x'", "F"},   {"y R y'", "B"},   {"z U z'", "L"},
      {"x R x'", "R"},   {"y2 F y2", "B"},
  };
  for (const SameCube& c : cases) {
    EXPECT_EQ(ProductNet(std::string(kStart) + c.left), ProductNet(std::string(kStart) + c.right))
        << c.left << " against " << c.right;
  }
}

TEST(ScrambleReaderTest, EachMoveIsUndoneByItsInverseAndByNoneOfItsOthers) {
  const std::string start = ProductNet(kStart);
  for (const MoveName& name : kNames) {
    const std::string move = std::string(kStart) + name.written;
    EXPECT_NE(ProductNet(move), start) << name.written;
    EXPECT_NE(ProductNet(move + "2"), start) << name.written;
    EXPECT_EQ(ProductNet(move + " " + name.written + "'"), start) << name.written;
    EXPECT_EQ(ProductNet(move + "2 " + name.written + "2"), start) << name.written;
  }
}

// A whole-cube move leaves every face of one colour, but not where it was.
TEST(ScrambleReaderTest, WholeCubeMovesKeepTheCubeSolvedAndMoveItsCentres) {
  for (const char* move : {"x", "y", "z", "x'", "y2"}) {
    test::Net net = *test::FromFileBytes(ProductNet(move));
    EXPECT_TRUE(test::IsSolved(net)) << move;
    EXPECT_NE(test::ToFileBytes(net), ProductNet("")) << move;
  }
}

struct RefusedCase {
  const char* scramble;
  const char* shown;  // the move as the message quotes it
  int place;          // counted in moves, from 1
};

TEST(ScrambleReaderTest, AnUnreadableMoveIsNamedWithItsPlaceInMoves) {
  const RefusedCase cases[] = {
      {"R U X", "X", 3},
      {"R  U2   Q'", "Q'", 3},
      {"R2'' U", "R2''", 1},
      {"R'2", "R'2", 1},
      {"F Rw3", "Rw3", 2},
      {"rw", "rw", 1},
      {"Mw", "Mw", 1},
      {"x y X", "X", 3},
      {"R \xE2\x80\x99", "\xE2\x80\x99", 2},
      {"R\xE2\x80\x98", "R\xE2\x80\x98", 1},
      {"F\x1b[2J", "F\\x1B[2J", 1},
      {"R\xC2\xA0U\xC2\xA0" "F\xC2\xA0\xC8\x9A", "\xC8\x9A", 4},
      {"U Ră", "Ră", 2},
      {"R\xC2 U", "R\\xC2", 1},
      {"R\xC2\x9B" "2J", "R\\xC2\\x9B2J", 1},
      {"R\xE2\x80\xAEU", "R\\xE2\\x80\\xAEU", 1},
      {"U\tD\tR+", "R+", 3},
  };
  for (const RefusedCase& c : cases) {
    CubeState cube;
    const CubeState before = cube;
    EXPECT_EQ(ScrambleCube(c.scramble, cube).reason(), test::UnknownMoveMessage(c.shown, c.place))
        << c.scramble;
    EXPECT_EQ(cube, before) << c.scramble;
  }
}

}  // namespace
}  // namespace qaro
