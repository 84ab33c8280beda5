// Colours as the scanner handles them: the 8-bit sRGB bytes a camera
// picture holds, the linear light behind them (where a colour cast is a gain
// per channel and can be undone), and CIELAB, where distances follow what an
// eye tells apart.
#ifndef QARO_SCAN_COLOUR_H_
#define QARO_SCAN_COLOUR_H_

#include <array>
#include <cstdint>

namespace qaro::scan {

// A colour as stored in a picture.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Linear light, 1 per channel for the brightest white the picture holds.
struct Linear {
  double r = 0;
  double g = 0;
  double b = 0;
};

// CIELAB under daylight (D65): l from 0 to 100, a green to red, b blue to
// yellow.
struct Lab {
  double l = 0;
  double a = 0;
  double b = 0;
};

// The linear light of each sRGB byte: looked up for every pixel of a
// sticker's middle in every camera frame.
extern const std::array<double, 256> kLinearOfByte;
inline double LinearOfByte(std::uint8_t byte) { return kLinearOfByte[byte]; }
Linear ToLinear(Rgb rgb);
// The nearest sRGB bytes of linear light (clipped to what bytes hold).
Rgb ToRgb(Linear linear);
Lab ToLab(Linear linear);

}  // namespace qaro::scan

#endif  // QARO_SCAN_COLOUR_H_
