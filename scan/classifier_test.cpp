#include "scan/classifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <cmath>

#include "tests/support/face_renderer.h"
#include "tests/support/random_cube.h"

namespace qaro::scan {
namespace {

using test::Net;

// The colours the scan of net sees when the light multiplies each channel
// by gains and every sticker shows its look's shade.
CubeColours ColoursOf(const Net& net, const test::CubeLook& look, Linear gains) {
  CubeColours colours{};
  for (int i = 0; i < kStickers; ++i) {
    test::Linear shade = test::ShadeOf(look, net.At(ScanCells()[i].row, ScanCells()[i].column));
    colours[i] = ToRgb({shade.r * gains.r, shade.g * gains.g, shade.b * gains.b});
  }
  return colours;
}

Net RandomCube(test::Random& choices) {
  test::FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  for (int i = 5; i > 0; --i) std::swap(colours[i], colours[choices.Below(i + 1)]);
  return test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours));
}

// Any cube, any colour on any face, any maker's shades, under a strong cast
// from warm to cold and dim to bright: the cube comes back exactly, as the
// net file draws it, and nothing is doubtful.
TEST(Classifier, EveryCubeUnderAnyCastComesBack) {
  test::Random choices(11);
  test::SceneRandom random(5);
  const Linear casts[] = {{1, 1, 1},         {1.0, 0.55, 0.2},  {0.35, 0.2, 0.08},
                          {0.7, 0.8, 1.0},   {1.0, 0.75, 0.45}, {0.25, 0.25, 0.25}};
  for (const Linear& gains : casts) {
    for (int trial = 0; trial < 8; ++trial) {
      Net net = RandomCube(choices);
      test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
      ScannedCube cube = Classify(ColoursOf(net, look, gains));
      EXPECT_EQ(cube.net, test::ToFileBytes(net)) << gains.r << " " << gains.g << " " << gains.b;
      for (int i = 0; i < kStickers; ++i) EXPECT_FALSE(cube.doubtful[i]) << i;
    }
  }
}

// A sticker pushed most of the way from orange towards red is nearer red,
// but red has its nine already: the nine-per-colour rule gives it back to
// orange, and it is doubtful.
TEST(Classifier, TheBalanceOverrulesTheNearestColour) {
  test::Random choices(3);
  test::SceneRandom random(9);
  test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  look.shades[2] = {0.55, 0.015, 0.03};  // rosu
  look.shades[4] = {1.0, 0.12, 0.0};     // portocaliu
  Net net = RandomCube(choices);
  CubeColours colours = ColoursOf(net, look, {1, 1, 1});
  int moved = -1;
  for (int i = 0; i < kStickers && moved < 0; ++i)
    if (i % 9 != 4 && net.At(ScanCells()[i].row, ScanCells()[i].column) == 'P') moved = i;
  ASSERT_GE(moved, 0);
  colours[moved] = ToRgb({0.6, 0.03, 0.02});
  ScannedCube cube = Classify(colours);
  EXPECT_EQ(cube.letters[moved], 'P');
  EXPECT_TRUE(cube.doubtful[moved]);
  EXPECT_EQ(cube.net, test::ToFileBytes(net));
}

// A sticker exactly between two colours is doubtful whichever it gets,
// and the doubt stays with it.
TEST(Classifier, HalfwayStickersAreDoubtful) {
  struct Case {
    char from, to;
  };
  const Case cases[] = {{'R', 'P'}, {'A', 'G'}, {'V', 'B'}, {'P', 'G'}};
  test::SceneRandom random(2);
  test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  Net net = test::SolvedNet({'A', 'V', 'R', 'B', 'P', 'G'});
  test::Random choices(8);
  test::ApplyMoves(net, test::RandomMoves(choices, 25));
  for (const Case& c : cases) {
    CubeColours colours = ColoursOf(net, look, {1, 1, 1});
    int changed = -1;
    for (int i = 0; i < kStickers && changed < 0; ++i)
      if (i % 9 != 4 && net.At(ScanCells()[i].row, ScanCells()[i].column) == c.from) changed = i;
    ASSERT_GE(changed, 0);
    test::Linear a = test::ShadeOf(look, c.from), b = test::ShadeOf(look, c.to);
    // Halfway as the eye sees it: the middle of the two in sRGB bytes.
    Rgb ra = ToRgb({a.r, a.g, a.b}), rb = ToRgb({b.r, b.g, b.b});
    colours[changed] = {static_cast<std::uint8_t>((ra.r + rb.r) / 2),
                        static_cast<std::uint8_t>((ra.g + rb.g) / 2),
                        static_cast<std::uint8_t>((ra.b + rb.b) / 2)};
    ScannedCube cube = Classify(colours);
    EXPECT_TRUE(cube.doubtful[changed]) << c.from << c.to;
    // Besides it, at most the sticker least like the colour the balance
    // kept the halfway one from.
    int others = 0;
    for (int i = 0; i < kStickers; ++i) others += i != changed && cube.doubtful[i];
    EXPECT_LE(others, 1) << c.from << c.to;
  }
}

// Which stickers are outlined, exactly, where the doubt rule's tie-breaks
// decide: a sticker the balance moves out of the colour it looks like
// outlines the one least like that colour among those that kept it (here
// the red sticker drawn a little toward orange, not any other red), which
// alone is not outlined at all; a centre that looks like another colour is
// outlined, and none of the stickers its first split of the colours moved.
TEST(Classifier, TheDoubtRuleOutlinesExactlyTheStickersToCheck) {
  test::SceneRandom random(1);
  test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  test::Random choices(12);
  Net net = RandomCube(choices);
  auto mix = [&](char from, char to, double t) {
    test::Linear a = test::ShadeOf(look, from), b = test::ShadeOf(look, to);
    return ToRgb({a.r + t * (b.r - a.r), a.g + t * (b.g - a.g), a.b + t * (b.b - a.b)});
  };
  std::vector<int> orange, red;
  int red_centre = -1;
  for (int i = 0; i < kStickers; ++i) {
    char letter = net.At(ScanCells()[i].row, ScanCells()[i].column);
    if (i % 9 == 4) {
      if (letter == 'R') red_centre = i;
      continue;
    }
    if (letter == 'P') {
      orange.push_back(i);
    } else if (letter == 'R') {
      red.push_back(i);
    }
  }
  ASSERT_GE(red.size(), 3u);
  ASSERT_GE(red_centre, 0);
  struct Case {
    const char* name;
    std::vector<std::pair<int, Rgb>> drawn;  // scan index, colour
    std::vector<int> outlined;
  };
  std::vector<int> tie = {orange[0], red[1]};
  std::sort(tie.begin(), tie.end());
  const Case cases[] = {
      {"an orange sticker drawn red, a red one a little orange",
       {{orange[0], mix('P', 'R', 0.9)}, {red[1], mix('R', 'P', 0.3)}},
       tie},
      {"a red sticker drawn a little orange, alone",
       {{red[1], mix('R', 'P', 0.3)}},
       {}},
      {"the red centre drawn most of the way to orange",
       {{red_centre, mix('R', 'P', 0.8)}},
       {red_centre}},
  };
  for (const Case& c : cases) {
    CubeColours colours = ColoursOf(net, look, {1, 1, 1});
    for (const auto& [i, rgb] : c.drawn) colours[i] = rgb;
    ScannedCube cube = Classify(colours);
    std::vector<int> outlined;
    for (int i = 0; i < kStickers; ++i)
      if (cube.doubtful[i]) outlined.push_back(i);
    EXPECT_EQ(outlined, c.outlined) << c.name;
  }
}

TEST(Classifier, LiveGuessOfTypicalStickers) {
  struct Case {
    Rgb colour;
    char letter;
  };
  const Case cases[] = {
      {{0, 155, 72}, 'V'},   {{0, 70, 173}, 'B'},    {{196, 30, 58}, 'R'},
      {{235, 235, 230}, 'A'}, {{255, 110, 20}, 'P'}, {{250, 230, 40}, 'G'},
      {{120, 120, 118}, 'A'},  // white in a dim room
  };
  for (const Case& c : cases) EXPECT_EQ(GuessLetter(c.colour), c.letter) << c.letter;
}

}  // namespace
}  // namespace qaro::scan
