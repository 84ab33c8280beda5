#include "tests/support/face_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/scan_film.h"

namespace qaro::test {
namespace {

int SrgbByte(double linear) {
  double s = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(255 * s));
}

TEST(FaceRenderer, SameSeedSameBytesOtherSeedOtherBytes) {
  Net net = SolvedNet({'A', 'V', 'R', 'B', 'P', 'G'});
  for (const LightingCondition& condition : LightingConditions()) {
    FilmSettings settings{.width = 64, .height = 48};
    std::vector<Take> takes = ScanOrderTakes();
    auto picture = [&](std::uint64_t seed) {
      return TakePicture(net, DrawScene(condition, seed, 6), takes, 2, settings, seed).rgb;
    };
    EXPECT_EQ(picture(5), picture(5)) << condition.name;
    EXPECT_NE(picture(5), picture(6)) << condition.name;
    EXPECT_EQ(FindLighting(condition.name), &condition);
  }
  EXPECT_EQ(FindLighting("candlelight"), nullptr);
}

// Without cast, noise or movement, the middle of each cell of the guide
// shows that cell's shade: the picture is the face as the net draws it.
TEST(FaceRenderer, PlainShotShowsEachStickerInItsCell) {
  SceneRandom random(1);
  CubeLook look = DrawCubeLook(*FindLighting("daylight"), random);
  const FaceLetters letters = {'V', 'B', 'R', 'A', 'P', 'G', 'b', 'r', 'v'};
  RgbImage picture = RenderFace(letters, look, PlainShot(), 160, 160, random);
  constexpr int kSide = 96;
  std::vector<std::uint8_t> guide = GuideSquare(picture, kSide);
  for (int i = 0; i < 9; ++i) {
    int x = (i % 3 * 2 + 1) * kSide / 6, y = (i / 3 * 2 + 1) * kSide / 6;
    const std::uint8_t* p = &guide[(static_cast<std::size_t>(y) * kSide + x) * 4];
    Linear shade = ShadeOf(look, letters[i]);
    EXPECT_NEAR(p[0], SrgbByte(shade.r), 1) << "cell " << i;
    EXPECT_NEAR(p[1], SrgbByte(shade.g), 1) << "cell " << i;
    EXPECT_NEAR(p[2], SrgbByte(shade.b), 1) << "cell " << i;
    EXPECT_EQ(p[3], 255);
  }
}

TEST(FaceRenderer, TurnedPictureTurnsClockwise) {
  const FaceLetters letters = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  struct Case {
    int quarters;
    FaceLetters picture;
  };
  const Case cases[] = {
      {0, letters},
      {1, {'7', '4', '1', '8', '5', '2', '9', '6', '3'}},
      {2, {'9', '8', '7', '6', '5', '4', '3', '2', '1'}},
      {3, {'3', '6', '9', '2', '5', '8', '1', '4', '7'}},
      {4, letters},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnedPicture(letters, c.quarters), c.picture) << c.quarters;
}

TEST(ScanFilm, Y4mFrameHoldsVideoRangeColours) {
  struct Case {
    std::uint8_t r, g, b;
    int y, u, v;
  };
  const Case cases[] = {{255, 255, 255, 235, 128, 128},
                        {0, 0, 0, 16, 128, 128},
                        {255, 0, 0, 81, 90, 240},
                        {0, 0, 255, 41, 240, 110}};
  for (const Case& c : cases) {
    RgbImage picture{4, 2, {}};
    for (int i = 0; i < 8; ++i) picture.rgb.insert(picture.rgb.end(), {c.r, c.g, c.b});
    std::vector<std::uint8_t> frame = Y4mFrame(picture);
    ASSERT_EQ(frame.size(), 6u + 8 + 2 + 2);
    EXPECT_EQ(std::string(frame.begin(), frame.begin() + 6), "FRAME\n");
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(frame[6 + i], c.y, 1);
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(frame[14 + i], c.u, 1);
      EXPECT_NEAR(frame[16 + i], c.v, 1);
    }
  }
  EXPECT_EQ(Y4mHeader({.width = 320, .height = 240, .fps = 15}),
            "YUV4MPEG2 W320 H240 F15:1 Ip A1:1 C420jpeg\n");
}

TEST(ScanFilm, EachTakeHeldThenTheCubeMoves) {
  Net net = SolvedNet({'A', 'V', 'R', 'B', 'P', 'G'});
  std::vector<Take> takes = ScanOrderTakes();
  takes.insert(takes.begin() + 1, takes[0]);
  FilmSettings settings{.width = 32, .height = 24, .fps = 10, .hold_seconds = 0.5, .moving_frames = 3};
  Scene scene = DrawScene(*FindLighting("dim"), 3, static_cast<int>(takes.size()));
  int frames = 0;
  Film(net, scene, takes, settings, 3, [&](const RgbImage& frame) {
    EXPECT_EQ(frame.width, 32);
    EXPECT_EQ(frame.height, 24);
    ++frames;
  });
  EXPECT_EQ(frames, 7 * 5 + 6 * 3);
}

}  // namespace
}  // namespace qaro::test
