// The guide square of a camera frame as the browser copies it out, averaged
// down to the small picture the face reader looks at. A camera gives luma at
// full size and the two colour differences at half size each way, in planes
// of their own (I420) or side by side in one (NV12); a frame or a photograph
// the browser has turned into RGBA is three planes of one byte in four. Each
// small pixel is the mean of the block it covers, so that every pixel counts
// and no noise is sharpened.
#ifndef QARO_SCAN_GUIDE_SQUARE_H_
#define QARO_SCAN_GUIDE_SQUARE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qaro::scan {

// One channel of the square: its first byte, the bytes from one sample to
// the next along a row (step) and from one row to the next (stride), and
// the samples along a side.
struct SamplePlane {
  std::size_t offset = 0;
  int step = 1;
  int stride = 0;
  int side = 0;
};

// How the three planes make colours: red, green and blue themselves, or
// luma and the blue and red differences by the weights of a video standard.
enum class FrameColours { kRgb, kBt601, kBt709, kBt2020 };

struct FrameSquare {
  std::array<SamplePlane, 3> planes;  // red, green, blue; or luma, blue and red differences
  FrameColours colours = FrameColours::kRgb;
  bool full_range = false;  // luma's bytes span 0-255, not the studio 16-235
};

// Whether every sample the planes name lies within size bytes, and each
// plane's side is between 1 and 4096.
bool SquareFits(const FrameSquare& square, std::size_t size);

// The square as an RGBA picture of side x side pixels (alpha 255), from
// bytes that SquareFits.
std::vector<std::uint8_t> ShrinkSquare(std::span<const std::uint8_t> bytes, const FrameSquare& square,
                                       int side);

}  // namespace qaro::scan

#endif  // QARO_SCAN_GUIDE_SQUARE_H_
