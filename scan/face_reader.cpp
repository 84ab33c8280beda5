#include "scan/face_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace qaro::scan {

namespace {

// How strongly the picture changes at each pixel, the three channels'
// changes taken together: per pixel the sums over the channels of the
// squared change to the right (xx) and downwards (yy) and of their product
// (xy). A red to green edge shows in no single channel's sum, and the
// change along any direction follows from these three alone.
struct Edges {
  int width = 0;
  int height = 0;
  std::vector<float> xx;
  std::vector<float> yy;
  std::vector<float> xy;
};

// The edges are kept from picture to picture of one size, as a camera's
// frames come thirty a second: only the pixels inside the border are
// written, and the border stays nought.
const Edges& FindEdges(const RgbaView& picture) {
  const int w = picture.width, h = picture.height;
  const std::size_t pixels = static_cast<std::size_t>(w) * h;
  thread_local Edges edges;
  if (edges.width != w || edges.height != h)
    edges = {w, h, std::vector<float>(pixels, 0), std::vector<float>(pixels, 0), std::vector<float>(pixels, 0)};
  const std::uint8_t* bytes = picture.bytes.data();
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // Sobel, the differences of three neighbouring lines so that sensor
  // noise counts less than a real edge, in two passes: down each column
  // the rows above and below smoothed (1 2 1) and differenced, then along
  // the row the other way round.
  std::vector<int> smooth(static_cast<std::size_t>(w) * 3), change(static_cast<std::size_t>(w) * 3);
  for (int y = 1; y + 1 < h; ++y) {
    const std::uint8_t* above = bytes + (y - 1) * row;
    const std::uint8_t* here = bytes + y * row;
    const std::uint8_t* below = bytes + (y + 1) * row;
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 3; ++c) {
        int i = x * 4 + c;
        smooth[x * 3 + c] = above[i] + 2 * here[i] + below[i];
        change[x * 3 + c] = below[i] - above[i];
      }
    }
    for (int x = 1; x + 1 < w; ++x) {
      int xx = 0, yy = 0, xy = 0;
      for (int c = 0; c < 3; ++c) {
        int gx = smooth[(x + 1) * 3 + c] - smooth[(x - 1) * 3 + c];
        int gy = change[(x - 1) * 3 + c] + 2 * change[x * 3 + c] + change[(x + 1) * 3 + c];
        xx += gx * gx;
        yy += gy * gy;
        xy += gx * gy;
      }
      std::size_t i = static_cast<std::size_t>(y) * w + x;
      edges.xx[i] = static_cast<float>(xx);
      edges.yy[i] = static_cast<float>(yy);
      edges.xy[i] = static_cast<float>(xy);
    }
  }
  return edges;
}

// The turn of the face: the lines between stickers run in two directions a
// quarter apart, so the edges' directions are averaged four times over,
// where both directions fall together.
double RowAngle(const Edges& edges) {
  double sum_cos = 0, sum_sin = 0;
  for (std::size_t p = 0; p < edges.xx.size(); ++p) {
    double along = edges.xx[p] - edges.yy[p], across = 2.0 * edges.xy[p];
    double strength = std::sqrt(along * along + across * across);
    if (strength <= 0) continue;
    double cos2 = along / strength, sin2 = across / strength;
    double cos4 = cos2 * cos2 - sin2 * sin2, sin4 = 2 * sin2 * cos2;
    double weight = std::sqrt(strength);
    sum_cos += weight * cos4;
    sum_sin += weight * sin4;
  }
  return std::atan2(sum_sin, sum_cos) / 4;
}

// Edge strength across lines perpendicular to each turned axis, summed
// along the lines: peaks where the lines between stickers are.
struct Profiles {
  double origin = 0;  // position of bin 0, from the picture's centre
  std::vector<double> along_rows;     // changes along a row: columns' lines
  std::vector<double> along_columns;  // changes down a column: rows' lines
};

Profiles BuildProfiles(const Edges& edges, double angle) {
  const int w = edges.width, h = edges.height;
  const double cx = w / 2.0, cy = h / 2.0;
  const double side = std::min(w, h);
  const double reach = 0.75 * std::max(w, h);
  const int bins = static_cast<int>(2 * reach) + 2;
  Profiles profiles{-reach, std::vector<double>(bins, 0), std::vector<double>(bins, 0)};
  const double c = std::cos(angle), s = std::sin(angle);
  // Only the part of each line that crosses the face counts; what lies
  // beside the face is the room.
  const double band = 0.45 * side;
  auto splat = [&](std::vector<double>& profile, double at, double value) {
    double f = at - profiles.origin;
    if (!(f >= 0)) return;
    int i = static_cast<int>(f);
    if (i + 1 >= bins) return;
    double t = f - i;
    profile[i] += (1 - t) * value;
    profile[i + 1] += t * value;
  };
  // The change along a turned axis, squared and summed over the channels,
  // is (dx c + dy s)^2 summed: xx c^2 + 2 xy c s + yy s^2.
  const double cc = c * c, ss = s * s, cs2 = 2 * c * s;
  for (int y = 1; y + 1 < h; ++y) {
    const double py = y + 0.5 - cy;
    for (int x = 1; x + 1 < w; ++x) {
      double px = x + 0.5 - cx;
      double u = px * c + py * s, v = -px * s + py * c;
      std::size_t p = static_cast<std::size_t>(y) * w + x;
      double xx = edges.xx[p], yy = edges.yy[p], xy = edges.xy[p];
      // A sum of squares, though rounding may take a nought below it.
      if (std::abs(v) < band) splat(profiles.along_rows, u, std::sqrt(std::max(0.0, xx * cc + xy * cs2 + yy * ss)));
      if (std::abs(u) < band) splat(profiles.along_columns, v, std::sqrt(std::max(0.0, xx * ss - xy * cs2 + yy * cc)));
    }
  }
  // A little smoothing: a line's two edges (sticker to plastic and back)
  // and the blur spread it over a few bins.
  for (std::vector<double>* profile : {&profiles.along_rows, &profiles.along_columns}) {
    std::vector<double> smooth(profile->size(), 0);
    constexpr double kKernel[] = {0.06, 0.24, 0.4, 0.24, 0.06};
    for (int i = 0; i < bins; ++i)
      for (int k = -2; k <= 2; ++k)
        smooth[i] += kKernel[k + 2] * (*profile)[std::clamp(i + k, 0, bins - 1)];
    *profile = std::move(smooth);
  }
  return profiles;
}

double ProfileAt(const std::vector<double>& profile, double origin, double at) {
  double f = at - origin;
  if (!(f >= 0)) return 0;
  int i = static_cast<int>(f);
  if (i + 1 >= static_cast<int>(profile.size())) return 0;
  double t = f - i;
  return (1 - t) * profile[i] + t * profile[i + 1];
}

// Half the plastic between two stickers, as a share of the picture's side:
// a face filling nine tenths of the guide with stickers seven eighths of
// their cell. Where the plastic is as white as the sticker beside it, only
// the other sticker's edge shows, this far off the line.
constexpr double kHalfGap = 0.019;

// The profile as seen from half a gap either side of each bin, for fitting
// the combs: a line with both its edges (dark plastic, or a coloured
// sticker either side) still peaks on the line, and a line with only one
// edge peaks within a pixel of it, where on its own that edge would draw
// a comb half a gap off, and a step a few pixels too short.
std::vector<double> BothSides(const std::vector<double>& profile, double origin, double side) {
  const double half_gap = kHalfGap * side;
  std::vector<double> sides(profile.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    double at = origin + static_cast<double>(i);
    sides[i] = ProfileAt(profile, origin, at - half_gap) + ProfileAt(profile, origin, at + half_gap);
  }
  return sides;
}

// The four lines of one axis (the face's two borders and the two lines
// between its stickers): the centre and step that put them on the
// strongest edges.
struct Comb {
  double centre;
  double step;
};

double CombScore(const std::vector<double>& profile, double origin, Comb comb) {
  double sum = 0;
  for (double k : {-1.5, -0.5, 0.5, 1.5}) sum += ProfileAt(profile, origin, comb.centre + k * comb.step);
  return sum;
}

// How far from the picture's middle a face's middle is looked for, as a
// share of the picture's side.
constexpr double kMaxOff = 0.14;

// Both axes' combs. A face is square, so both share one step: where the
// face's far border lies outside the picture or its lines are faint (white
// stickers on white plastic) one axis alone could settle on a wrong step.
// Each axis then refines its own step a little, for a tilted face.
std::pair<Comb, Comb> FitCombs(const Profiles& lines, double side) {
  const Profiles profiles{lines.origin, BothSides(lines.along_rows, lines.origin, side),
                          BothSides(lines.along_columns, lines.origin, side)};
  // The face fills 75% to 115% of the guide and sits near its middle: its
  // centre within 14% of the guide's side, so that a comb one sticker off
  // (which fits just as well when the face's far border lies outside the
  // picture) is out of reach for a face up to 10% off centre.
  const double min_step = 0.25 * side, max_step = 0.385 * side, max_off = kMaxOff * side;
  // Steps a quarter of a pixel apart and centres half a pixel apart put
  // every line the coarse search tries a whole number of eighths of a pixel
  // from the first centre: each profile is read at those places once,
  // beforehand. Half the least step, a quarter of the side, is side
  // eighths.
  const int half_least_step = static_cast<int>(side);
  const int steps = static_cast<int>((max_step - min_step) / 0.25) + 1;
  const int centres = static_cast<int>(2 * max_off / 0.5) + 1;
  const int lowest = -3 * (half_least_step + steps - 1);
  const int places = 4 * (centres - 1) + 3 * (half_least_step + steps - 1) - lowest + 1;
  auto read_places = [&](const std::vector<double>& profile) {
    std::vector<double> at(static_cast<std::size_t>(places));
    for (int e = 0; e < places; ++e) at[e] = ProfileAt(profile, profiles.origin, -max_off + (e + lowest) / 8.0);
    return at;
  };
  const std::vector<double> rows_at = read_places(profiles.along_rows);
  const std::vector<double> columns_at = read_places(profiles.along_columns);
  // The best centre of a comb whose lines lie q eighths of a pixel either
  // side of it, and three times that.
  auto best_centre = [&](const std::vector<double>& at, int q, double* score) {
    int best_a = 0;
    *score = -1;
    for (int a = 0; a < centres; ++a) {
      int m = 4 * a - lowest;
      double sum = at[m - 3 * q] + at[m - q] + at[m + q] + at[m + 3 * q];
      if (sum > *score) *score = sum, best_a = a;
    }
    return -max_off + 0.5 * best_a;
  };
  std::pair<Comb, Comb> best{{0, side / 3}, {0, side / 3}};
  double best_score = -1;
  for (int b = 0; b < steps; ++b) {
    double sx = 0, sy = 0;
    double x = best_centre(rows_at, half_least_step + b, &sx);
    double y = best_centre(columns_at, half_least_step + b, &sy);
    double step = min_step + 0.25 * b;
    if (sx + sy > best_score) best_score = sx + sy, best = {{x, step}, {y, step}};
  }
  // The fine search, steps and centres a twentieth of a pixel apart: each
  // of a comb's four lines lies a whole number of fortieths of a pixel from
  // where it lies for the least step and centre, and is read there.
  auto refine = [&](const std::vector<double>& profile, Comb coarse) {
    Comb fine = coarse;
    double fine_score = CombScore(profile, profiles.origin, coarse);
    const double low = coarse.centre - 0.75, least = coarse.step * 0.97;
    const int centres = 31, steps = static_cast<int>((coarse.step * 1.03 - least) / 0.05 + 1e-9) + 1;
    constexpr std::array<int, 4> kLines = {-3, -1, 1, 3};  // in half steps
    std::array<std::vector<double>, 4> at;
    for (int k = 0; k < 4; ++k) {
      // Fortieths from the line's first place: 2 per centre, kLines[k] per step.
      for (int n = -3 * (steps - 1); n <= 2 * (centres - 1) + 3 * (steps - 1); ++n)
        at[k].push_back(ProfileAt(profile, profiles.origin, low + kLines[k] * least / 2 + 0.025 * n));
    }
    const int first = 3 * (steps - 1);
    for (int j = 0; j < steps; ++j) {
      double best = -1;
      int best_i = 0;
      for (int i = 0; i < centres; ++i) {
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += at[k][first + 2 * i + kLines[k] * j];
        if (sum > best) best = sum, best_i = i;
      }
      if (best > fine_score) fine_score = best, fine = {low + 0.05 * best_i, least + 0.05 * j};
    }
    return fine;
  };
  return {refine(profiles.along_rows, best.first), refine(profiles.along_columns, best.second)};
}

// How plainly one axis's comb shows a face's lines, per pixel of a line's
// length: its two inner lines (always inside the picture), the middles of
// the three stickers they part, and its borders that lie inside the
// picture (-1 for one that does not).
struct CombLines {
  std::array<double, 2> inner{};
  double middles = 0;
  std::array<double, 2> borders{-1, -1};
};

CombLines LinesOf(const std::vector<double>& profile, double origin, Comb comb, double side) {
  const double length = 0.9 * side;  // the band BuildProfiles sums along
  auto at = [&](double k) { return ProfileAt(profile, origin, comb.centre + k * comb.step) / length; };
  // A line is read where it shows plainest: on it, or where the one edge
  // of a coloured sticker beside white plastic lies.
  const double half_gap = kHalfGap * side;
  auto line = [&](double k) {
    double on = comb.centre + k * comb.step;
    return std::max({ProfileAt(profile, origin, on - half_gap), ProfileAt(profile, origin, on),
                     ProfileAt(profile, origin, on + half_gap)}) / length;
  };
  CombLines lines{{line(-0.5), line(0.5)}, (at(-1) + at(0) + at(1)) / 3, {-1, -1}};
  // A border within a few pixels of the picture's edge has its edge cut off
  // by the edge itself.
  const double reach = side / 2 - 6;
  for (int b = 0; b < 2; ++b) {
    double k = b == 0 ? -1.5 : 1.5;
    if (std::abs(comb.centre + k * comb.step) < reach) lines.borders[b] = line(k);
  }
  return lines;
}

// The lines between stickers stand out of a face at least this many times
// over the stickers' own middles, and each pixel of them changes the
// picture by at least this much (the three channels' Sobel change): a
// wall's faint grain or a sensor's noise is no grid.
constexpr double kLineContrast = 2.0;
constexpr double kLeastLine = 60;
// A border of the face inside the guide is a line like the others; one
// this much weaker than the strongest, or standing out this little from
// the stickers' middles, is the room beside a face held off the guide.
constexpr double kBorderShare = 0.12;
constexpr double kBorderContrast = 1.3;

FaceSight SightOf(const Profiles& profiles, Comb columns, Comb rows, double side, double max_off) {
  FaceSight sight{true, true};
  for (const auto& [profile, comb] : {std::pair{&profiles.along_rows, columns}, std::pair{&profiles.along_columns, rows}}) {
    CombLines lines = LinesOf(*profile, profiles.origin, comb, side);
    double inner = (lines.inner[0] + lines.inner[1]) / 2;
    if (inner < kLeastLine || inner < kLineContrast * lines.middles) sight.face = false;
    double strongest = std::max(lines.inner[0], lines.inner[1]);
    // A border inside the picture is a line like the others, or the room
    // beside a face held off the guide. An inner line may be faint (two
    // white stickers on white plastic) where the border beyond it is
    // plain; with neither, that side of the comb lies on the room.
    const double line = std::max(kBorderShare * strongest, kBorderContrast * lines.middles);
    for (int side = 0; side < 2; ++side) {
      bool border_plain = lines.borders[side] >= line;
      if (lines.borders[side] >= 0 && !border_plain) sight.inside = false;
      if (lines.inner[side] < kBorderContrast * lines.middles && !border_plain) sight.inside = false;
    }
    // A comb held at the end of its reach is a face whose middle lies
    // beyond it.
    if (std::abs(comb.centre) > max_off - 1) sight.inside = false;
  }
  sight.inside = sight.inside && sight.face;
  return sight;
}

}  // namespace

FacePlace FindFace(const RgbaView& picture) {
  const double side = std::min(picture.width, picture.height);
  FacePlace place{picture.width / 2.0, picture.height / 2.0, 0, side / 3, side / 3, {}};
  if (side < 9) return place;
  const Edges& edges = FindEdges(picture);
  place.angle = RowAngle(edges);
  Profiles profiles = BuildProfiles(edges, place.angle);
  auto [columns, rows] = FitCombs(profiles, side);
  const double c = std::cos(place.angle), s = std::sin(place.angle);
  place.x += columns.centre * c - rows.centre * s;
  place.y += columns.centre * s + rows.centre * c;
  place.row_step = columns.step;
  place.column_step = rows.step;
  place.sight = SightOf(profiles, columns, rows, side, kMaxOff * side);
  return place;
}

FaceColours SampleFace(const RgbaView& picture, const FacePlace& place) {
  FaceColours colours{};
  const double c = std::cos(place.angle), s = std::sin(place.angle);
  // The middle 64% of each sticker: well inside it even when the face is
  // tilted a little or found a pixel off.
  const double half = 0.32 * std::min(place.row_step, place.column_step);
  std::vector<Linear> pixels;
  for (int cell = 0; cell < 9; ++cell) {
    double u = (cell % 3 - 1) * place.row_step, v = (cell / 3 - 1) * place.column_step;
    double mx = place.x + u * c - v * s, my = place.y + u * s + v * c;
    int reach = static_cast<int>(std::ceil(half * 1.42)) + 1;
    pixels.clear();
    for (int y = static_cast<int>(my) - reach; y <= static_cast<int>(my) + reach; ++y) {
      if (y < 0 || y >= picture.height) continue;
      for (int x = static_cast<int>(mx) - reach; x <= static_cast<int>(mx) + reach; ++x) {
        if (x < 0 || x >= picture.width) continue;
        double dx = x + 0.5 - mx, dy = y + 0.5 - my;
        if (std::abs(dx * c + dy * s) > half || std::abs(-dx * s + dy * c) > half) continue;
        const std::uint8_t* p = &picture.bytes[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        pixels.push_back({LinearOfByte(p[0]), LinearOfByte(p[1]), LinearOfByte(p[2])});
      }
    }
    if (pixels.empty()) continue;
    auto brightest = [](const Linear& p) { return std::max({p.r, p.g, p.b}); };
    // Pixels far darker than most of the sticker are plastic at its edge
    // or a shadow: left out. Most, not the median: glare over half of a
    // dark sticker (blue under a warm lamp) would make its own colour seem
    // the dark part.
    auto lower = pixels.begin() + static_cast<long>(pixels.size() * 3 / 10);
    std::nth_element(pixels.begin(), lower, pixels.end(),
                     [&](const Linear& a, const Linear& b) { return brightest(a) < brightest(b); });
    const double dark = 0.5 * brightest(*lower);
    auto lit_end = std::partition(pixels.begin(), pixels.end(),
                                  [&](const Linear& p) { return brightest(p) >= dark; });
    // Glare adds the lamp's own light to every channel alike, and plastic
    // is grey, so of the rest the purest part tells the sticker's colour.
    // A white sticker is white throughout and loses nothing by this.
    auto whiteness = [&](const Linear& p) {
      double top = brightest(p);
      return top > 0 ? std::min({p.r, p.g, p.b}) / top : 1.0;
    };
    auto pure_end = pixels.begin() + (lit_end - pixels.begin() + 2) * 2 / 5;
    std::nth_element(pixels.begin(), pure_end, lit_end,
                     [&](const Linear& a, const Linear& b) { return whiteness(a) < whiteness(b); });
    Linear sum;
    for (auto p = pixels.begin(); p != pure_end; ++p) sum.r += p->r, sum.g += p->g, sum.b += p->b;
    double n = static_cast<double>(pure_end - pixels.begin());
    colours[cell] = ToRgb({sum.r / n, sum.g / n, sum.b / n});
  }
  return colours;
}

FaceColours ReadFace(const RgbaView& picture) { return SampleFace(picture, FindFace(picture)); }

}  // namespace qaro::scan
