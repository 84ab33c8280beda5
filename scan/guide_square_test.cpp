#include "scan/guide_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace qaro::scan {
namespace {

constexpr int kSmall = 96;

// A picture of side x side pixels: red, green and blue per pixel.
struct Picture {
  int side = 0;
  std::vector<std::array<int, 3>> rgb;
};

// Colours that change every pixel (or only every `every` pixels), and more
// across blocks: a wrong sample, plane or weight shows.
Picture Colourful(int side, int every) {
  Picture p{side, {}};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int u = x / every, v = y / every;
      p.rgb.push_back({(u * 5 + v) % 200 + 30, (v * 7 + (u / 3) * 40) % 190 + 40, ((u + v) / 3 * 23) % 180 + 50});
    }
  return p;
}

// The picture's mean over the block of the small picture's pixel (ox, oy),
// when its side is a whole multiple of the small picture's.
std::array<double, 3> BlockMean(const Picture& p, int ox, int oy) {
  const int block = p.side / kSmall;
  std::array<double, 3> sum{};
  for (int y = oy * block; y < (oy + 1) * block; ++y)
    for (int x = ox * block; x < (ox + 1) * block; ++x)
      for (int c = 0; c < 3; ++c) sum[c] += p.rgb[static_cast<std::size_t>(y) * p.side + x][c];
  for (double& s : sum) s /= block * block;
  return sum;
}

struct Standard {
  FrameColours colours;
  double red, blue;  // luma weights
};

// The picture as a camera would hand it over: luma per pixel, and each
// colour difference as the mean of 2 x 2 pixels; in three planes (I420) or
// luma and the two differences side by side (NV12).
std::vector<std::uint8_t> Encode(const Picture& p, const Standard& s, bool full_range, bool nv12,
                                 FrameSquare* square) {
  const int half = p.side / 2;
  std::vector<double> luma(p.rgb.size()), blue(p.rgb.size()), red(p.rgb.size());
  for (std::size_t i = 0; i < p.rgb.size(); ++i) {
    auto [r, g, b] = p.rgb[i];
    double y = s.red * r + (1 - s.red - s.blue) * g + s.blue * b;
    luma[i] = y;
    blue[i] = (b - y) / (2 * (1 - s.blue));
    red[i] = (r - y) / (2 * (1 - s.red));
  }
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
  auto luma_byte = [&](double y) { return byte(full_range ? y : 16 + y * 219 / 255); };
  auto difference_byte = [&](double c) { return byte(128 + (full_range ? c : c * 224 / 255)); };
  std::vector<std::uint8_t> bytes;
  for (double y : luma) bytes.push_back(luma_byte(y));
  auto mean = [&](const std::vector<double>& plane, int x, int y) {
    std::size_t at = static_cast<std::size_t>(2 * y) * p.side + 2 * x;
    return (plane[at] + plane[at + 1] + plane[at + p.side] + plane[at + p.side + 1]) / 4;
  };
  const std::size_t luma_size = bytes.size();
  if (nv12) {
    for (int y = 0; y < half; ++y)
      for (int x = 0; x < half; ++x) {
        bytes.push_back(difference_byte(mean(blue, x, y)));
        bytes.push_back(difference_byte(mean(red, x, y)));
      }
    square->planes = {{{0, 1, p.side, p.side}, {luma_size, 2, 2 * half, half}, {luma_size + 1, 2, 2 * half, half}}};
  } else {
    for (const std::vector<double>* plane : {&blue, &red})
      for (int y = 0; y < half; ++y)
        for (int x = 0; x < half; ++x) bytes.push_back(difference_byte(mean(*plane, x, y)));
    const std::size_t quarter = static_cast<std::size_t>(half) * half;
    square->planes = {{{0, 1, p.side, p.side}, {luma_size, 1, half, half}, {luma_size + quarter, 1, half, half}}};
  }
  square->colours = s.colours;
  square->full_range = full_range;
  return bytes;
}

// The colours of a guide square come out the same whatever form the
// browser copies it in: as RGBA, and as luma with the colour differences
// by each standard's weights, studio or full range, in planes or side by
// side. Each small pixel is the mean of its block. (A camera shares each
// colour difference between 2 x 2 pixels: the picture given as luma and
// differences holds one colour per 6 x 6 pixels, as both blocks fit in.)
TEST(GuideSquare, EveryFormGivesTheBlocksMeanColours) {
  const Picture picture = Colourful(3 * kSmall, 1);
  std::vector<std::uint8_t> rgba;
  for (const auto& c : picture.rgb) rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]), 255});
  const int side = picture.side;
  FrameSquare as_rgba{{{{0, 4, side * 4, side}, {1, 4, side * 4, side}, {2, 4, side * 4, side}}}, FrameColours::kRgb, true};
  std::vector<std::uint8_t> small = ShrinkSquare(rgba, as_rgba, kSmall);
  ASSERT_EQ(small.size(), std::size_t{kSmall * kSmall * 4});
  for (int oy = 0; oy < kSmall; ++oy)
    for (int ox = 0; ox < kSmall; ++ox) {
      std::array<double, 3> want = BlockMean(picture, ox, oy);
      for (int c = 0; c < 3; ++c) ASSERT_EQ(small[(oy * kSmall + ox) * 4 + c], std::lround(want[c])) << ox << "," << oy;
      ASSERT_EQ(small[(oy * kSmall + ox) * 4 + 3], 255);
    }

  struct Case {
    const char* name;
    Standard standard;
    bool full_range, nv12;
  };
  const Case cases[] = {
      {"BT.601 studio, planes", {FrameColours::kBt601, 0.299, 0.114}, false, false},
      {"BT.601 studio, side by side", {FrameColours::kBt601, 0.299, 0.114}, false, true},
      {"BT.709 studio, planes", {FrameColours::kBt709, 0.2126, 0.0722}, false, false},
      {"BT.709 full, side by side", {FrameColours::kBt709, 0.2126, 0.0722}, true, true},
      {"BT.2020 full, planes", {FrameColours::kBt2020, 0.2627, 0.0593}, true, false},
  };
  const Picture blocks = Colourful(3 * kSmall, 6);
  std::vector<std::uint8_t> blocks_small;
  for (int oy = 0; oy < kSmall; ++oy)
    for (int ox = 0; ox < kSmall; ++ox) {
      std::array<double, 3> want = BlockMean(blocks, ox, oy);
      for (int c = 0; c < 3; ++c) blocks_small.push_back(static_cast<std::uint8_t>(std::lround(want[c])));
      blocks_small.push_back(255);
    }
  for (const Case& c : cases) {
    FrameSquare square;
    std::vector<std::uint8_t> bytes = Encode(blocks, c.standard, c.full_range, c.nv12, &square);
    ASSERT_TRUE(SquareFits(square, bytes.size())) << c.name;
    std::vector<std::uint8_t> yuv = ShrinkSquare(bytes, square, kSmall);
    int worst = 0;
    for (std::size_t i = 0; i < yuv.size(); ++i) worst = std::max(worst, std::abs(yuv[i] - blocks_small[i]));
    // The bytes' own rounding, in luma and both differences.
    EXPECT_LE(worst, 2) << c.name;
  }
}

// A square more than three times the small picture's side is read at every
// second sample each way; one smaller than it has its samples repeated.
TEST(GuideSquare, LargeSquaresAreReadSparselyAndSmallOnesRepeated) {
  for (int side : {6 * kSmall, kSmall / 2}) {
    // One grey level per block of the small picture's pixels (or per
    // sample of the smaller square), none alike along a row.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(side) * side);
    auto level = [&](int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 3) % 250); };
    const int block = std::max(1, side / kSmall);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) bytes[static_cast<std::size_t>(y) * side + x] = level(x / block, y / block);
    FrameSquare grey{{{{0, 1, side, side}, {0, 1, side, side}, {0, 1, side, side}}}, FrameColours::kRgb, true};
    std::vector<std::uint8_t> small = ShrinkSquare(bytes, grey, kSmall);
    for (int oy = 0; oy < kSmall; ++oy)
      for (int ox = 0; ox < kSmall; ++ox) {
        int want = side >= kSmall ? level(ox, oy) : level(ox * side / kSmall, oy * side / kSmall);
        ASSERT_EQ(small[(oy * kSmall + ox) * 4], want) << side << ": " << ox << "," << oy;
      }
  }
}

// Planes that name a byte past the end, or a side or step out of range,
// are refused before a byte is read.
TEST(GuideSquare, PlanesPastTheBytesAreRefused) {
  const SamplePlane fits{0, 1, 10, 10};
  struct Case {
    const char* name;
    SamplePlane plane;
    bool fits;
  };
  const Case cases[] = {
      {"the whole of 100 bytes", fits, true},
      {"one row too many", {0, 1, 11, 10}, false},
      {"starting one byte later", {1, 1, 10, 10}, false},
      {"a step too long", {0, 2, 10, 10}, false},
      {"no samples", {0, 1, 10, 0}, false},
      {"no step", {0, 0, 10, 10}, false},
      {"starting past the end", {100, 1, 0, 1}, false},
      {"one sample at the last byte", {99, 1, 0, 1}, true},
      {"too wide", {0, 1, 0, 5000}, false},
  };
  for (const Case& c : cases) {
    FrameSquare square{{{fits, fits, c.plane}}, FrameColours::kRgb, true};
    EXPECT_EQ(SquareFits(square, 100), c.fits) << c.name;
  }
}

}  // namespace
}  // namespace qaro::scan
