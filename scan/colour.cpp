#include "scan/colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qaro::scan {

namespace {

std::array<double, 256> BuildByteTable() {
  std::array<double, 256> table{};
  for (int i = 0; i < 256; ++i) {
    double s = i / 255.0;
    table[i] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  }
  return table;
}

std::uint8_t ByteOf(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  double s = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(255 * s));
}

double LabCurve(double t) {
  constexpr double kEdge = 216.0 / 24389.0;
  return t > kEdge ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
}

}  // namespace

const std::array<double, 256> kLinearOfByte = BuildByteTable();

Linear ToLinear(Rgb rgb) { return {LinearOfByte(rgb.r), LinearOfByte(rgb.g), LinearOfByte(rgb.b)}; }

Rgb ToRgb(Linear linear) { return {ByteOf(linear.r), ByteOf(linear.g), ByteOf(linear.b)}; }

Lab ToLab(Linear c) {
  // sRGB primaries to XYZ, each divided by the D65 white's own value.
  double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
  double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
  double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
  double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace qaro::scan
