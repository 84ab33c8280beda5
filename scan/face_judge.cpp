#include "scan/face_judge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "scan/classifier.h"
#include "scan/scan_order.h"

namespace qaro::scan {

namespace {

// A sticker seen twice, in two pictures a moment apart, stays this close
// (the scanner's colour distance) once the pictures' light is evened out;
// two different stickers of one colour can be as close, so a repeat is
// told by all nine at once.
constexpr double kSameSticker = 20;
// Most of them much closer: this far for the middle one of the nine, and
// the one that differs most no farther than this.
constexpr double kSameMiddle = 10;
constexpr double kSameGlared = 45;
// How far the light of two pictures of one face may differ: the exposure
// by this factor, each channel's white balance beyond it by this one.
constexpr double kMostExposure = 4;
constexpr double kMostChannel = 1.4;
double Luminance(const Linear& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Whether seen shows the same nine stickers as taken, its light evened out
// to taken's within what a camera changes from one picture to the next.
bool SameStickers(const std::array<Linear, 9>& taken, const std::array<Linear, 9>& seen,
                  const Linear& white) {
  std::vector<double> ratios;
  for (int i = 0; i < 9; ++i) ratios.push_back(Luminance(taken[i]) / std::max(Luminance(seen[i]), 1e-5));
  double exposure = std::clamp(Median(ratios), 1 / kMostExposure, kMostExposure);
  Linear gains{exposure, exposure, exposure};
  // A channel a sticker hardly has (the blue of yellow) is mostly noise
  // and weighs little in its channel's gain.
  for (double Linear::*channel : {&Linear::r, &Linear::g, &Linear::b}) {
    std::array<std::pair<double, double>, 9> weighted{};  // ratio, weight
    double total = 0;
    for (int i = 0; i < 9; ++i) {
      double a = taken[i].*channel, b = exposure * (seen[i].*channel);
      double weight = std::min(a, b);
      weighted[i] = {weight > 0 ? a / b : 1, weight};
      total += weight;
    }
    std::sort(weighted.begin(), weighted.end());
    double ratio = 1, sum = 0;
    for (const auto& [r, w] : weighted)
      if ((sum += w) >= total / 2 && total > 0) {
        ratio = r;
        break;
      }
    gains.*channel = exposure * std::clamp(ratio, 1 / kMostChannel, kMostChannel);
  }
  std::array<double, 9> apart{};
  for (int i = 0; i < 9; ++i)
    apart[i] = Distance(ToLab(Times(taken[i], white)), ToLab(Times(Times(seen[i], gains), white)));
  std::sort(apart.begin(), apart.end());
  // One sticker may differ more, under a glare one picture has and the
  // other not.
  if (apart[4] >= kSameMiddle || apart[7] >= kSameSticker || apart[8] >= kSameGlared) return false;
  return true;
}

}  // namespace

FaceJudgement JudgeFace(std::span<const FaceColours> taken, const FaceColours& seen) {
  const int asked = static_cast<int>(taken.size());
  if (asked >= 6) return {FaceJudgement::Verdict::kRepeat, -1};
  std::vector<std::array<Linear, 9>> light(taken.size() + 1);
  for (std::size_t f = 0; f <= taken.size(); ++f)
    for (int i = 0; i < 9; ++i) light[f][i] = ToLinear(f < taken.size() ? taken[f][i] : seen[i]);
  // The whitest sticker of all tells the light's colour, as the white
  // centre does in the decision of the whole cube.
  Linear whitest{};
  double best = -1;
  for (const auto& face : light)
    for (const Linear& c : face)
      if (std::min({c.r, c.g, c.b}) > best) best = std::min({c.r, c.g, c.b}), whitest = c;
  Linear white = WhiteGains(whitest);
  const std::array<Linear, 9>& now = light.back();
  for (int f = 0; f < asked; ++f)
    if (SameStickers(light[f], now, white)) return {FaceJudgement::Verdict::kRepeat, f};

  return {};
}

}  // namespace qaro::scan
