#include "scan/classifier.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "net/net_maker.h"
#include "net/net_parser.h"
#include "scan/balanced_assignment.h"
#include "solver/net_check.h"

namespace qaro::scan {

namespace {

// The colours are the palette's, in its order; A (alb) is the white.
constexpr std::string_view kLetters = kPaletteLetters;
constexpr int kWhite = 3;
constexpr int kColours = 6;
static_assert(kLetters.size() == kColours && kLetters[kWhite] == 'A');

// Typical sticker colours of real cubes in daylight, as sRGB bytes, in the
// palette's order: verde, albastru, rosu, alb, portocaliu, galben.
constexpr Rgb kReference[kColours] = {{10, 155, 75},  {5, 75, 180},   {195, 25, 45},
                                      {240, 240, 235}, {255, 100, 15}, {250, 215, 30}};

// Light falls unevenly on a face and a camera's exposure drifts, so a
// colour's lightness says less about it than its hue and chroma do.
constexpr double kLightnessWeight = 0.5;

// A sticker is doubtful when its colour is within this much (CIELAB
// units) as close to another centre's colour as to its own.
constexpr double kDoubtMargin = 8;

// Rounds of deciding: the first against the centres, then each against the
// classes found, after each face's own light is evened out with them.
constexpr int kRounds = 3;




// Which centre shows which colour: for each centre taken as the white one,
// the light is corrected by it and the other five are matched one to one
// with the other five colours; the closest match of all wins.
struct CentreNaming {
  std::array<int, kColours> colour_of_centre{};  // palette index per scan face
  Linear gains;
};

CentreNaming NameCentres(const std::array<Linear, kColours>& centres) {
  CentreNaming best;
  double best_cost = INFINITY;
  std::array<Lab, kColours> reference;
  for (int k = 0; k < kColours; ++k) reference[k] = ToLab(ToLinear(kReference[k]));
  for (int white = 0; white < kColours; ++white) {
    Linear gains = WhiteGains(centres[white]);
    std::vector<std::vector<double>> cost(kColours, std::vector<double>(kColours));
    for (int f = 0; f < kColours; ++f) {
      Lab seen = ToLab(Times(centres[f], gains));
      for (int k = 0; k < kColours; ++k) cost[f][k] = Distance(seen, reference[k]);
      // The white centre is white by this very guess.
      for (int k = 0; k < kColours; ++k)
        if ((f == white) != (k == kWhite)) cost[f][k] = 1e6;
    }
    std::vector<int> match = MinCostMatching(cost);
    double total = 0;
    for (int f = 0; f < kColours; ++f) total += cost[f][match[f]];
    if (total < best_cost) {
      best_cost = total;
      best.gains = gains;
      for (int f = 0; f < kColours; ++f) best.colour_of_centre[f] = match[f];
    }
  }
  return best;
}

// Each sticker's class (a scan face's centre) and whether it was nearly as
// close to another.
struct Assignment {
  std::array<int, kStickers> class_of{};
  std::array<bool, kStickers> doubtful{};
};

// The centres are their own classes; the other 48 stickers share out eight
// per class with the least total distance.
Assignment Assign(const std::array<Lab, kStickers>& seen, const std::array<Lab, kColours>& classes) {
  std::vector<int> others;
  for (int i = 0; i < kStickers; ++i)
    if (i % 9 != 4) others.push_back(i);
  std::vector<std::vector<double>> cost(others.size(), std::vector<double>(kColours));
  for (std::size_t n = 0; n < others.size(); ++n)
    for (int k = 0; k < kColours; ++k) cost[n][k] = Distance(seen[others[n]], classes[k]);
  std::vector<int> chosen = BalancedAssignment(cost);
  Assignment assignment;
  for (int f = 0; f < kColours; ++f) assignment.class_of[CentreIndex(f)] = f;
  std::vector<int> nearest(others.size());
  for (std::size_t n = 0; n < others.size(); ++n) {
    assignment.class_of[others[n]] = chosen[n];
    double nearest_other = INFINITY;
    nearest[n] = chosen[n];
    for (int k = 0; k < kColours; ++k) {
      if (k != chosen[n]) nearest_other = std::min(nearest_other, cost[n][k]);
      if (cost[n][k] < cost[n][nearest[n]]) nearest[n] = k;
    }
    assignment.doubtful[others[n]] = nearest_other - cost[n][chosen[n]] < kDoubtMargin;
  }
  // When the balance moved a sticker out of the colour it looks like, one
  // sticker that looks like that colour is something else: the one least
  // like it is outlined too.
  for (std::size_t n = 0; n < others.size(); ++n) {
    if (nearest[n] == chosen[n]) continue;
    std::size_t least_like = n;
    for (std::size_t m = 0; m < others.size(); ++m)
      if (chosen[m] == nearest[n] && (least_like == n || cost[m][nearest[n]] > cost[least_like][nearest[n]]))
        least_like = m;
    assignment.doubtful[others[least_like]] = true;
  }
  return assignment;
}

// Two centres this close (the scanner's colour distance) are too alike for
// their first split of the stickers to mean anything; a red and an orange
// centre in daylight are about 37 apart.
constexpr double kAlikeCentres = 15;

bool CentresAlike(const std::array<Lab, kColours>& centres) {
  for (int a = 0; a < kColours; ++a)
    for (int b = a + 1; b < kColours; ++b)
      if (Distance(centres[a], centres[b]) < kAlikeCentres) return true;
  return false;
}

// The mean light of each class's stickers.
std::array<Linear, kColours> ClassMeans(const std::array<Linear, kStickers>& light,
                                        const std::array<int, kStickers>& class_of) {
  std::array<Linear, kColours> means{};
  std::array<int, kColours> count{};
  for (int i = 0; i < kStickers; ++i) {
    Linear& m = means[class_of[i]];
    m.r += light[i].r, m.g += light[i].g, m.b += light[i].b;
    ++count[class_of[i]];
  }
  for (int k = 0; k < kColours; ++k) {
    double n = std::max(1, count[k]);
    means[k] = {means[k].r / n, means[k].g / n, means[k].b / n};
  }
  return means;
}

// What one channel of face f is to be multiplied by: the weighted median of
// its stickers' ratios to their classes' means. A channel a sticker hardly
// has (the blue of yellow) says little and weighs little; a clipped one
// says nothing. The median leaves a sticker put in the wrong class out.
double ChannelGain(const std::array<double, 9>& seen, const std::array<double, 9>& meant) {
  constexpr double kClipped = 0.99;
  std::array<std::pair<double, double>, 9> ratios{};  // ratio, weight
  double total = 0;
  for (int i = 0; i < 9; ++i) {
    double weight = seen[i] >= kClipped || seen[i] <= 0 ? 0 : std::min(seen[i], meant[i]);
    ratios[i] = {weight > 0 ? meant[i] / seen[i] : 1, weight};
    total += weight;
  }
  if (total <= 0) return 1;
  std::sort(ratios.begin(), ratios.end());
  double sum = 0;
  for (const auto& [ratio, weight] : ratios)
    if ((sum += weight) >= total / 2) return ratio;
  return 1;
}

Linear FaceGains(const std::array<Linear, kStickers>& light, const std::array<int, kStickers>& class_of,
                 const std::array<Linear, kColours>& means, int f) {
  std::array<double, 9> r{}, g{}, b{}, mr{}, mg{}, mb{};
  for (int i = 0; i < 9; ++i) {
    const Linear& c = light[9 * f + i];
    const Linear& m = means[class_of[9 * f + i]];
    r[i] = c.r, g[i] = c.g, b[i] = c.b, mr[i] = m.r, mg[i] = m.g, mb[i] = m.b;
  }
  return {ChannelGain(r, mr), ChannelGain(g, mg), ChannelGain(b, mb)};
}

std::string NetText(const std::array<char, kStickers>& letters) {
  std::string net;
  for (int r = 1; r <= kNetRows; ++r) net.append(kNetColumns, kFrameCell).append("\r\n");
  const auto& cells = ScanCells();
  for (int i = 0; i < kStickers; ++i) net[(cells[i].row - 1) * (kNetColumns + 2) + cells[i].column - 1] = letters[i];
  return net;
}

}  // namespace

double Distance(const Lab& x, const Lab& y) {
  double dl = kLightnessWeight * (x.l - y.l), da = x.a - y.a, db = x.b - y.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

Linear Times(const Linear& c, const Linear& gains) {
  return {c.r * gains.r, c.g * gains.g, c.b * gains.b};
}

Linear WhiteGains(const Linear& seen_white) {
  Linear white = ToLinear(kReference[kWhite]);
  constexpr double kFloor = 1e-4;
  return {white.r / std::max(seen_white.r, kFloor), white.g / std::max(seen_white.g, kFloor),
          white.b / std::max(seen_white.b, kFloor)};
}

Lab ReferenceLab(int colour) { return ToLab(ToLinear(kReference[colour])); }

ScannedCube Classify(const CubeColours& colours) {
  std::array<Linear, kStickers> light;
  for (int i = 0; i < kStickers; ++i) light[i] = ToLinear(colours[i]);
  std::array<Linear, kColours> centres;
  for (int f = 0; f < kColours; ++f) centres[f] = light[CentreIndex(f)];
  CentreNaming naming = NameCentres(centres);
  for (Linear& c : light) c = Times(c, naming.gains);

  // The six classes start as the six centres as corrected: the cube's own
  // shades, whatever its maker.
  std::array<int, kStickers> class_of{};
  for (int i = 0; i < kStickers; ++i) class_of[i] = i / 9;
  std::array<Lab, kColours> classes;
  for (int f = 0; f < kColours; ++f) classes[f] = ToLab(light[CentreIndex(f)]);
  Assignment assignment;
  // A sticker is doubtful when it was in any round, or moved between
  // rounds: what a picture's light did to it was not plain.
  std::array<bool, kStickers> doubtful{};
  bool first_guessed = false;
  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) {
      // The camera set its white balance and exposure anew for every
      // picture: each face's own gains, from what its stickers were found
      // to be, bring it to the others.
      std::array<Linear, kColours> means = ClassMeans(light, class_of);
      for (int f = 0; f < kColours; ++f) {
        Linear gains = FaceGains(light, class_of, means, f);
        for (int i = 9 * f; i < 9 * f + 9; ++i) light[i] = Times(light[i], gains);
      }
      means = ClassMeans(light, class_of);
      for (int k = 0; k < kColours; ++k) classes[k] = ToLab(means[k]);
    }
    std::array<Lab, kStickers> seen;
    for (int i = 0; i < kStickers; ++i) seen[i] = ToLab(light[i]);
    assignment = Assign(seen, classes);
    // The first round's split is a guess when two centres look alike (a
    // red and an orange centre in a dim picture): the next round mends it,
    // and what it did to any one sticker says nothing of that sticker.
    bool guessed = round == 0 ? CentresAlike(classes) : round == 1 && first_guessed;
    if (round == 0) first_guessed = guessed;
    if (!guessed)
      for (int i = 0; i < kStickers; ++i)
        doubtful[i] = doubtful[i] || assignment.doubtful[i] ||
                      (round > 0 && assignment.class_of[i] != class_of[i]);
    class_of = assignment.class_of;
  }

  // A centre is its own class by rule, but when it looks nearly as much
  // like another class, it may be that one's colour: a red and an orange
  // centre close in a dim picture take each other's stickers.
  std::array<Linear, kColours> means = ClassMeans(light, class_of);
  for (int f = 0; f < kColours; ++f) {
    Lab centre = ToLab(light[CentreIndex(f)]);
    double own = Distance(centre, ToLab(means[f])), other = INFINITY;
    for (int k = 0; k < kColours; ++k)
      if (k != f) other = std::min(other, Distance(centre, ToLab(means[k])));
    if (other - own < kDoubtMargin) doubtful[CentreIndex(f)] = true;
  }
  // Which class is which colour, told again from the nine stickers of each
  // rather than from one centre seen under one picture's light.
  naming = NameCentres(means);
  ScannedCube cube;
  cube.doubtful = doubtful;
  double closest = INFINITY;
  for (int a = 0; a < kColours; ++a)
    for (int b = a + 1; b < kColours; ++b) {
      double d = Distance(ToLab(light[CentreIndex(a)]), ToLab(light[CentreIndex(b)]));
      if (d < closest) closest = d, cube.alike_centres = {a, b};
    }
  for (int i = 0; i < kStickers; ++i) cube.letters[i] = kLetters[naming.colour_of_centre[class_of[i]]];
  cube.net = NetText(cube.letters);
  return cube;
}

char GuessLetter(Rgb colour) {
  Lab seen = ToLab(ToLinear(colour));
  int best = 0;
  double best_distance = INFINITY;
  for (int k = 0; k < kColours; ++k) {
    double d = Distance(seen, ToLab(ToLinear(kReference[k])));
    if (d < best_distance) best_distance = d, best = k;
  }
  return kLetters[best];
}

}  // namespace qaro::scan
