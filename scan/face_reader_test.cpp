#include "scan/face_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/face_renderer.h"

namespace qaro::scan {
namespace {

using test::CubeLook;
using test::FaceLetters;
using test::PlainShot;
using test::RenderFace;
using test::SceneRandom;
using test::Shot;

constexpr int kPicture = 160;
constexpr int kGuide = 96;
constexpr double kDegree = std::numbers::pi / 180;
const FaceLetters kLetters = {'V', 'B', 'R', 'A', 'P', 'G', 'R', 'A', 'P'};

CubeLook Look(bool white_plastic) {
  SceneRandom random(3);
  CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  double plastic = white_plastic ? 0.7 : 0.02;
  look.plastic = {plastic, plastic, plastic};
  return look;
}

// A face held at size, off the guide's centre by (x, y), turned and tilted
// by the angles in degrees.
Shot HeldShot(double size, double x, double y, double angle, double tilt_x, double tilt_y) {
  Shot shot = PlainShot();
  shot.size = size;
  shot.offset_x = x;
  shot.offset_y = y;
  shot.angle = angle * kDegree;
  shot.tilt_x = tilt_x * kDegree;
  shot.tilt_y = tilt_y * kDegree;
  return shot;
}

Rgb Expected(const CubeLook& look, char letter) {
  test::Linear shade = test::ShadeOf(look, letter);
  return ToRgb({shade.r, shade.g, shade.b});
}

// Faces held off the guide's centre, turned, tilted, large and small, on
// black and white plastic: the face is found and each sticker read from its
// own middle, and from no pixel outside the picture.
TEST(FaceReader, FindsTheFaceWhereverItIsHeld) {
  struct Case {
    const char* name;
    double size, offset_x, offset_y, angle, tilt_x, tilt_y;
    bool white_plastic;
  };
  const Case cases[] = {
      {"centred", 0.92, 0, 0, 0, 0, 0, false},
      {"right and down", 0.9, 0.07, 0.07, 0, 0, 0, false},
      {"left and up, turned", 0.95, -0.07, -0.07, 10, 0, 0, false},
      {"up, turned back", 0.85, 0, -0.1, -10, 0, 0, true},
      {"left, large", 1.0, -0.1, 0, 6, 0, 0, true},
      {"small, tilted", 0.85, 0.03, 0, 0, 8, -8, false},
      {"all at once", 0.88, 0.07, -0.07, -10, -8, 8, true},
      // Larger than the guide and off to one side: the outer column's (or
      // row's) middles reach past the picture's side, where a pixel of the
      // row above or below would be taken for one beside the sticker (or
      // one outside the picture read).
      {"larger than the guide, right", 1.15, 0.08, 0, 0, 0, 0, false},
      {"larger than the guide, left", 1.15, -0.08, 0, 0, 0, 0, true},
      {"larger than the guide, up", 1.15, 0, -0.08, 0, 0, 0, false},
      {"larger than the guide, down", 1.15, 0, 0.08, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    CubeLook look = Look(c.white_plastic);
    Shot shot = HeldShot(c.size, c.offset_x, c.offset_y, c.angle, c.tilt_x, c.tilt_y);
    SceneRandom random(1);
    test::RgbImage picture = RenderFace(kLetters, look, shot, kPicture, kPicture, random);
    std::vector<std::uint8_t> guide = test::GuideSquare(picture, kGuide);
    RgbaView view{guide, kGuide, kGuide};
    FacePlace place = FindFace(view);
    double face = c.size * kGuide, pitch = face / 3;
    EXPECT_NEAR(place.x, kGuide / 2.0 + c.offset_x * face, 0.15 * pitch) << c.name;
    EXPECT_NEAR(place.y, kGuide / 2.0 + c.offset_y * face, 0.15 * pitch) << c.name;
    EXPECT_NEAR(place.angle, c.angle * kDegree, 2 * kDegree) << c.name;
    EXPECT_NEAR(place.row_step, pitch, 0.08 * pitch) << c.name;
    EXPECT_NEAR(place.column_step, pitch, 0.08 * pitch) << c.name;
    FaceColours colours = ReadFace(view);
    for (int i = 0; i < 9; ++i) {
      Rgb want = Expected(look, kLetters[i]);
      EXPECT_NEAR(colours[i].r, want.r, 3) << c.name << " sticker " << i;
      EXPECT_NEAR(colours[i].g, want.g, 3) << c.name << " sticker " << i;
      EXPECT_NEAR(colours[i].b, want.b, 3) << c.name << " sticker " << i;
    }
  }
}

// Five or six white stickers on white plastic: most lines between stickers
// do not show, and the coloured stickers' edges lie half a gap off the
// lines. The face is still found where it is, within the guide, and read
// right (a comb on those edges alone was a few pixels short a step and
// judged the face off the guide, picture after picture).
TEST(FaceReader, FindsAFaceOfWhitesOnWhitePlastic) {
  struct Case {
    const char* name;
    FaceLetters letters;
    double size, offset_x, offset_y, angle, tilt_x, tilt_y, sticker_side, blur;
  };
  // Faces nearly as large as the guide, a far border beyond its edge.
  const Case cases[] = {
      {"six whites, a border beyond the guide's right", {'R', 'A', 'V', 'A', 'A', 'A', 'A', 'B', 'A'}, 0.98, 0.03, 0.02, 1, -3, 4, 0.87, 0.0045},
      {"five whites, off to the left", {'B', 'P', 'B', 'A', 'A', 'A', 'R', 'A', 'A'}, 0.94, -0.09, 0.05, 3, 5, -1, 0.855, 0.004},
      {"five whites, turned, off down", {'A', 'P', 'R', 'A', 'G', 'A', 'B', 'A', 'A'}, 0.94, -0.03, 0.09, 8.5, -6, -4, 0.865, 0.005},
      {"six whites, off up", {'A', 'G', 'A', 'A', 'A', 'A', 'B', 'P', 'A'}, 0.98, -0.03, -0.07, 6, -4, -5, 0.86, 0.006},
  };
  for (const Case& c : cases) {
    CubeLook look = Look(true);
    look.plastic = {0.78, 0.78, 0.78};
    look.sticker_side = c.sticker_side;
    Shot shot = HeldShot(c.size, c.offset_x, c.offset_y, c.angle, c.tilt_x, c.tilt_y);
    shot.blur = c.blur;
    shot.background_top = {0.3, 0.3, 0.32};
    shot.background_bottom = {0.45, 0.42, 0.4};
    SceneRandom random(7);
    test::RgbImage picture = RenderFace(c.letters, look, shot, kPicture, kPicture, random);
    std::vector<std::uint8_t> guide = test::GuideSquare(picture, kGuide);
    RgbaView view{guide, kGuide, kGuide};
    FacePlace place = FindFace(view);
    double face = c.size * kGuide, pitch = face / 3;
    EXPECT_TRUE(place.sight.face) << c.name;
    EXPECT_TRUE(place.sight.inside) << c.name;
    EXPECT_NEAR(place.x, kGuide / 2.0 + c.offset_x * face, 0.1 * pitch) << c.name;
    EXPECT_NEAR(place.y, kGuide / 2.0 + c.offset_y * face, 0.1 * pitch) << c.name;
    EXPECT_NEAR(place.row_step, pitch, 0.05 * pitch) << c.name;
    EXPECT_NEAR(place.column_step, pitch, 0.05 * pitch) << c.name;
    FaceColours colours = SampleFace(view, place);
    for (int i = 0; i < 9; ++i) {
      Rgb want = Expected(look, c.letters[i]);
      EXPECT_NEAR(colours[i].r, want.r, 3) << c.name << " sticker " << i;
      EXPECT_NEAR(colours[i].g, want.g, 3) << c.name << " sticker " << i;
      EXPECT_NEAR(colours[i].b, want.b, 3) << c.name << " sticker " << i;
    }
  }
}

// A lamp's highlight right in the middle of a sticker whitens part of it;
// the sticker's colour is read from the rest.
TEST(FaceReader, GlareInTheMiddleOfAStickerIsLeftOut) {
  CubeLook look = Look(false);
  for (int cell : {0, 1, 2, 4, 5}) {  // verde, albastru, rosu, portocaliu, galben
    Shot shot = PlainShot();
    shot.size = 0.92;
    shot.glares.push_back({(cell % 3 - 1) / 3.0, (cell / 3 - 1) / 3.0, 0.03, 2.0});
    SceneRandom random(1);
    test::RgbImage picture = RenderFace(kLetters, look, shot, kPicture, kPicture, random);
    std::vector<std::uint8_t> guide = test::GuideSquare(picture, kGuide);
    Lab read = ToLab(ToLinear(ReadFace({guide, kGuide, kGuide})[cell]));
    Lab want = ToLab(ToLinear(Expected(look, kLetters[cell])));
    // The eye's colour difference: 5 is a near match, the glare itself
    // is 30 and more away.
    EXPECT_LT(std::hypot(read.l - want.l, read.a - want.a, read.b - want.b), 5) << "sticker " << cell;
  }
}

// What a face is: the lines of a grid both ways, within the guide. An
// empty room, a flat grey, a white wall and a sensor's noise are no face;
// a face held off the guide is seen but not inside it.
TEST(FaceReader, TellsAFaceFromAnEmptyViewAndAFaceOffTheGuide) {
  struct Case {
    const char* name;
    double offset_x, offset_y;
    int flat;      // a picture of one level, or -1 for the rendered one
    double noise;  // levels of noise on the flat picture
    bool face, inside;
  };
  const Case cases[] = {
      {"held in the guide", 0.05, -0.04, -1, 0, true, true},
      {"the room without the cube", 5, 0, -1, 0, false, false},
      {"a flat grey", 0, 0, 128, 0, false, false},
      {"a white wall, grainy", 0, 0, 235, 6, false, false},
      {"noise", 0, 0, 128, 40, false, false},
      {"off to the right", 0.45, 0, -1, 0, true, false},
      {"off to the top", 0, -0.5, -1, 0, true, false},
  };
  for (const Case& c : cases) {
    CubeLook look = Look(false);
    Shot shot = PlainShot();
    shot.size = 0.92;
    shot.offset_x = c.offset_x;
    shot.offset_y = c.offset_y;
    shot.background_top = {0.3, 0.25, 0.2};
    shot.background_bottom = {0.5, 0.45, 0.4};
    SceneRandom random(5);
    test::RgbImage picture = RenderFace(kLetters, look, shot, kPicture, kPicture, random);
    if (c.flat >= 0)
      for (std::uint8_t& byte : picture.rgb)
        byte = static_cast<std::uint8_t>(std::clamp(c.flat + c.noise * random.Normal(), 0.0, 255.0));
    std::vector<std::uint8_t> guide = test::GuideSquare(picture, kGuide);
    FaceSight sight = FindFace({guide, kGuide, kGuide}).sight;
    EXPECT_EQ(sight.face, c.face) << c.name;
    EXPECT_EQ(sight.inside, c.inside) << c.name;
  }
}

// Pictures too small to hold a face, or odd shapes, give colours without
// reading outside the picture.
TEST(FaceReader, TinyAndOddPicturesStayInside) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1, 1}, {3, 3}, {9, 9}, {96, 10}, {10, 96}, {200, 120}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * c.height * 4, 200);
    FaceColours colours = ReadFace({rgba, c.width, c.height});
    for (const Rgb& colour : colours) {
      if (colour == Rgb{}) continue;  // a sticker place outside the picture
      EXPECT_EQ(colour, (Rgb{200, 200, 200})) << c.width << "x" << c.height;
    }
  }
}

}  // namespace
}  // namespace qaro::scan
