#include "scan/classifier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scan/balanced_assignment.h"

namespace qaro::scan {

namespace {

// The colour letters of the net in the page's palette order.
constexpr char kLetters[] = "VBRAPG";
constexpr int kWhite = 3;
constexpr int kColours = 6;

// Typical sticker colours of real cubes in daylight, as sRGB bytes, in the
// palette order: verde, albastru, rosu, alb, portocaliu, galben.
constexpr Rgb kReference[kColours] = {{10, 155, 75},  {5, 75, 180},   {195, 25, 45},
                                      {240, 240, 235}, {255, 100, 15}, {250, 215, 30}};

// Light falls unevenly on a face and a camera's exposure drifts, so a
// colour's lightness says less about it than its hue and chroma do.
constexpr double kLightnessWeight = 0.5;

// A sticker is doubtful when its colour is within this much (CIELAB
// units) as close to another centre's colour as to its own.
constexpr double kDoubtMargin = 8;

double Distance(const Lab& x, const Lab& y) {
  double dl = kLightnessWeight * (x.l - y.l), da = x.a - y.a, db = x.b - y.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

Linear Times(const Linear& c, const Linear& gains) {
  return {c.r * gains.r, c.g * gains.g, c.b * gains.b};
}

// The gains that turn the colour seen as white into the reference white.
Linear WhiteGains(const Linear& seen_white) {
  Linear white = ToLinear(kReference[kWhite]);
  constexpr double kFloor = 1e-4;
  return {white.r / std::max(seen_white.r, kFloor), white.g / std::max(seen_white.g, kFloor),
          white.b / std::max(seen_white.b, kFloor)};
}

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

std::string NetText(const std::array<char, kStickers>& letters) {
  std::string net;
  for (int r = 1; r <= 9; ++r) net.append(12, '.').append("\r\n");
  const auto& cells = ScanCells();
  for (int i = 0; i < kStickers; ++i) net[(cells[i].row - 1) * 14 + cells[i].column - 1] = letters[i];
  return net;
}

}  // namespace

ScannedCube Classify(const CubeColours& colours) {
  std::array<Linear, kStickers> linear;
  for (int i = 0; i < kStickers; ++i) linear[i] = ToLinear(colours[i]);
  std::array<Linear, kColours> centres;
  for (int f = 0; f < kColours; ++f) centres[f] = linear[CentreIndex(f)];
  CentreNaming naming = NameCentres(centres);

  std::array<Lab, kStickers> seen;
  for (int i = 0; i < kStickers; ++i) seen[i] = ToLab(Times(linear[i], naming.gains));
  // The six classes are the six centres as corrected: the cube's own
  // shades, whatever its maker.
  std::array<Lab, kColours> classes;
  for (int f = 0; f < kColours; ++f) classes[f] = seen[CentreIndex(f)];

  // The centres are their own classes; the other 48 stickers share out
  // eight per class.
  std::vector<int> others;
  for (int i = 0; i < kStickers; ++i)
    if (i % 9 != 4) others.push_back(i);
  std::vector<std::vector<double>> cost(others.size(), std::vector<double>(kColours));
  for (std::size_t n = 0; n < others.size(); ++n)
    for (int f = 0; f < kColours; ++f) cost[n][f] = Distance(seen[others[n]], classes[f]);
  std::vector<int> assigned = BalancedAssignment(cost);

  ScannedCube cube;
  std::array<int, kStickers> class_of{};
  for (int f = 0; f < kColours; ++f) class_of[CentreIndex(f)] = f;
  for (std::size_t n = 0; n < others.size(); ++n) {
    int chosen = assigned[n];
    class_of[others[n]] = chosen;
    double nearest_other = INFINITY;
    for (int f = 0; f < kColours; ++f)
      if (f != chosen) nearest_other = std::min(nearest_other, cost[n][f]);
    cube.doubtful[others[n]] = nearest_other - cost[n][chosen] < kDoubtMargin;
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
