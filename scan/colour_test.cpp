#include "scan/colour.h"

#include <gtest/gtest.h>

namespace qaro::scan {
namespace {

TEST(Colour, EveryByteComesBackFromItsLinearLight) {
  for (int v = 0; v < 256; ++v) {
    Rgb rgb{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
            static_cast<std::uint8_t>(v / 2)};
    EXPECT_EQ(ToRgb(ToLinear(rgb)), rgb) << v;
  }
  EXPECT_EQ(ToRgb({2.5, -1, 0.5}), (Rgb{255, 0, 188}));
}

// Values of the CIE formulas for sRGB colours under D65.
TEST(Colour, LabOfKnownColours) {
  struct Case {
    Rgb rgb;
    Lab lab;
  };
  const Case cases[] = {
      {{255, 255, 255}, {100, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{255, 0, 0}, {53.24, 80.09, 67.20}},
      {{0, 255, 0}, {87.73, -86.18, 83.18}},
      {{0, 0, 255}, {32.30, 79.19, -107.86}},
      {{128, 128, 128}, {53.59, 0, 0}},
  };
  for (const Case& c : cases) {
    Lab lab = ToLab(ToLinear(c.rgb));
    EXPECT_NEAR(lab.l, c.lab.l, 0.1) << int(c.rgb.r) << " " << int(c.rgb.g) << " " << int(c.rgb.b);
    EXPECT_NEAR(lab.a, c.lab.a, 0.15) << int(c.rgb.r) << " " << int(c.rgb.g) << " " << int(c.rgb.b);
    EXPECT_NEAR(lab.b, c.lab.b, 0.15) << int(c.rgb.r) << " " << int(c.rgb.g) << " " << int(c.rgb.b);
  }
}

}  // namespace
}  // namespace qaro::scan
