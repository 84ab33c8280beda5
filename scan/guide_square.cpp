#include "scan/guide_square.h"

#include <algorithm>
#include <cmath>

namespace qaro::scan {

namespace {

constexpr int kMaxSide = 4096;

// A plane more than this many times the picture's side is read at every
// second (third, ...) sample each way: a camera of 1280 x 720 gives a guide
// square of 432 pixels, whose every pixel would cost twice the time of a
// 640 x 480 camera's for no better a picture.
constexpr int kMostBlock = 3;

// One plane averaged down to side x side values.
std::vector<float> ShrinkPlane(std::span<const std::uint8_t> bytes, SamplePlane plane, int side) {
  const int every = (plane.side + kMostBlock * side - 1) / (kMostBlock * side);
  if (every > 1) {
    plane.step *= every;
    plane.stride *= every;
    plane.side = (plane.side + every - 1) / every;
  }
  std::vector<int> starts(side), ends(side);
  for (int o = 0; o < side; ++o) {
    starts[o] = static_cast<int>(static_cast<long>(o) * plane.side / side);
    // A plane smaller than the picture repeats its samples.
    ends[o] = std::max(starts[o] + 1, static_cast<int>(static_cast<long>(o + 1) * plane.side / side));
  }
  std::vector<float> out(static_cast<std::size_t>(side) * side);
  std::vector<float> across(side);
  for (int o = 0; o < side; ++o) across[o] = 1.0f / static_cast<float>(ends[o] - starts[o]);
  // A band of rows is summed down each column first, in the order the
  // bytes lie in memory; then each block's sum is the difference of two
  // running sums along the band.
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(plane.side) + 1);
  for (int oy = 0; oy < side; ++oy) {
    std::fill(sums.begin(), sums.end(), 0);
    std::uint32_t* column = sums.data() + 1;
    for (int y = starts[oy]; y < ends[oy]; ++y) {
      const std::uint8_t* sample = bytes.data() + plane.offset + static_cast<std::size_t>(y) * plane.stride;
      if (plane.step == 1) {
        for (int x = 0; x < plane.side; ++x) column[x] += sample[x];
      } else {
        for (int x = 0; x < plane.side; ++x, sample += plane.step) column[x] += *sample;
      }
    }
    for (int x = 0; x < plane.side; ++x) column[x] += column[x - 1];
    const float down = across[oy];
    float* row = out.data() + static_cast<std::size_t>(oy) * side;
    for (int ox = 0; ox < side; ++ox)
      row[ox] = static_cast<float>(sums[ends[ox]] - sums[starts[ox]]) * (down * across[ox]);
  }
  return out;
}

// The weights of red and blue in luma.
struct LumaWeights {
  double red;
  double blue;
};

LumaWeights WeightsOf(FrameColours colours) {
  switch (colours) {
    case FrameColours::kBt709: return {0.2126, 0.0722};
    case FrameColours::kBt2020: return {0.2627, 0.0593};
    default: return {0.299, 0.114};
  }
}

// Rounded by adding a half: lround is a library call in WebAssembly, and
// this is done for every pixel of every frame.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

}  // namespace

bool SquareFits(const FrameSquare& square, std::size_t size) {
  for (const SamplePlane& plane : square.planes) {
    if (plane.side < 1 || plane.side > kMaxSide || plane.step < 1 || plane.stride < 0) return false;
    unsigned long long last = plane.offset + static_cast<unsigned long long>(plane.side - 1) * plane.stride +
                              static_cast<unsigned long long>(plane.side - 1) * plane.step;
    if (plane.offset >= size || last >= size) return false;
  }
  return true;
}

std::vector<std::uint8_t> ShrinkSquare(std::span<const std::uint8_t> bytes, const FrameSquare& square,
                                       int side) {
  std::array<std::vector<float>, 3> planes;
  for (int c = 0; c < 3; ++c) planes[c] = ShrinkPlane(bytes, square.planes[c], side);
  const std::size_t pixels = static_cast<std::size_t>(side) * side;
  std::vector<std::uint8_t> rgba(pixels * 4, 255);
  if (square.colours == FrameColours::kRgb) {
    for (std::size_t p = 0; p < pixels; ++p)
      for (int c = 0; c < 3; ++c) rgba[p * 4 + c] = Byte(planes[c][p]);
    return rgba;
  }
  const LumaWeights w = WeightsOf(square.colours);
  const double green = 1 - w.red - w.blue;
  const float luma_scale = square.full_range ? 1 : 255.0f / 219, luma_low = square.full_range ? 0 : 16;
  const double difference_scale = square.full_range ? 1 : 255.0 / 224;
  const double red_v = 2 * (1 - w.red) * difference_scale, blue_u = 2 * (1 - w.blue) * difference_scale;
  const float red_of_v = static_cast<float>(red_v), blue_of_u = static_cast<float>(blue_u);
  const float green_of_u = static_cast<float>(blue_u * w.blue / green), green_of_v = static_cast<float>(red_v * w.red / green);
  for (std::size_t p = 0; p < pixels; ++p) {
    float y = (planes[0][p] - luma_low) * luma_scale, u = planes[1][p] - 128.0f, v = planes[2][p] - 128.0f;
    rgba[p * 4] = Byte(y + red_of_v * v);
    rgba[p * 4 + 1] = Byte(y - green_of_u * u - green_of_v * v);
    rgba[p * 4 + 2] = Byte(y + blue_of_u * u);
  }
  return rgba;
}

}  // namespace qaro::scan
