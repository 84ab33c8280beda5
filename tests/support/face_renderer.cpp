#include "tests/support/face_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace qaro::test {
namespace {

constexpr double kPi = std::numbers::pi;

// The camera's distance from the face, in face sizes: a phone about 25 cm
// from a 5.7 cm cube, close enough for the tilt to draw a trapezium.
constexpr double kDistance = 4.0;

constexpr char kLetters[] = "VBRAPG";

// Real cubes' sticker colours as photographed in daylight (sRGB), four
// makers' shades per colour, in the palette order V B R A P G.
constexpr int kShadeChoices = 4;
constexpr std::uint8_t kShades[6][kShadeChoices][3] = {
    {{0, 155, 72}, {0, 158, 96}, {22, 160, 60}, {0, 140, 80}},          // verde
    {{0, 70, 173}, {0, 81, 186}, {18, 60, 160}, {0, 100, 200}},         // albastru
    {{196, 30, 58}, {200, 16, 46}, {183, 18, 52}, {210, 30, 30}},       // rosu
    {{235, 235, 230}, {245, 245, 240}, {228, 230, 235}, {240, 238, 225}},  // alb
    {{255, 88, 0}, {255, 110, 20}, {245, 100, 10}, {255, 120, 40}},     // portocaliu
    {{255, 213, 0}, {250, 230, 40}, {240, 205, 20}, {255, 220, 60}},    // galben
};

constexpr LightingCondition kConditions[] = {
    // name, kelvin, cast, exposure, noise, gradient, glare
    {"daylight", 5000, 6500, 0.1, 0.5, 0.75, 1.1, 1.0, 2.5, 0.3, 0.4, 2},
    {"warm", 2700, 3300, 0.4, 0.9, 0.6, 1.0, 1.5, 3.5, 0.4, 0.4, 2},
    // A lamp's warm light in a dim room, left in by the camera: red and
    // orange close in the picture.
    {"warm-dim", 2700, 3000, 0.6, 0.95, 0.2, 0.4, 3.0, 6.0, 0.5, 0.3, 2},
    {"dim", 2700, 6500, 0.2, 0.8, 0.22, 0.4, 3.0, 6.0, 0.5, 0.2, 1},
    {"bright", 4000, 6500, 0.1, 0.6, 1.25, 1.6, 1.0, 2.0, 0.3, 0.7, 3},
    {"mixed", 2700, 6500, 0.0, 0.9, 0.22, 1.6, 1.0, 6.0, 0.6, 0.5, 3},
    {"harsh", 2700, 6500, 0.9, 1.0, 0.18, 1.8, 4.0, 9.0, 0.9, 0.9, 3},
};

double Clamp(double x, double low, double high) { return std::min(high, std::max(low, x)); }

double ToLinear(double srgb) {
  return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double ToSrgb(double linear) {
  linear = Clamp(linear, 0, 1);
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Linear FromBytes(const std::uint8_t rgb[3]) {
  return {ToLinear(rgb[0] / 255.0), ToLinear(rgb[1] / 255.0), ToLinear(rgb[2] / 255.0)};
}

// The colour of a black body at kelvin in linear sRGB (after Tanner
// Helland's fit of the CIE tables), red at 1 up to 6,600 K.
Linear BlackBody(double kelvin) {
  double t = kelvin / 100;
  double r = t <= 66 ? 255 : 329.698727446 * std::pow(t - 60, -0.1332047592);
  double g = t <= 66 ? 99.4708025861 * std::log(t) - 161.1195681661
                     : 288.1221695283 * std::pow(t - 60, -0.0755148492);
  double b = t >= 66 ? 255 : t <= 19 ? 0 : 138.5177312231 * std::log(t - 10) - 305.0447927307;
  return {ToLinear(Clamp(r, 0, 255) / 255), ToLinear(Clamp(g, 0, 255) / 255),
          ToLinear(Clamp(b, 0, 255) / 255)};
}

// What the camera multiplies each channel by: the light's colour relative
// to daylight, cast of it left in, at the same brightness.
Linear CastGains(double kelvin, double cast) {
  Linear light = BlackBody(kelvin);
  Linear day = BlackBody(6500);
  Linear gains{std::pow(light.r / day.r, cast), std::pow(light.g / day.g, cast),
               std::pow(light.b / day.b, cast)};
  double luminance = 0.2126 * gains.r + 0.7152 * gains.g + 0.0722 * gains.b;
  return {gains.r / luminance, gains.g / luminance, gains.b / luminance};
}

int PaletteIndex(char letter) {
  char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (int i = 0; i < 6; ++i)
    if (kLetters[i] == upper) return i;
  throw std::invalid_argument(std::string("no cube colour for letter ") + letter);
}

struct Vec3 {
  double x, y, z;
};

Vec3 TurnAboutX(Vec3 v, double a) {
  return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}
Vec3 TurnAboutY(Vec3 v, double a) {
  return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

using Matrix = std::array<std::array<double, 3>, 3>;

Matrix Inverse(const Matrix& m) {
  Matrix adj{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      adj[i][j] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
    }
  double det = m[0][0] * adj[0][0] + m[0][1] * adj[1][0] + m[0][2] * adj[2][0];
  for (auto& row : adj)
    for (double& x : row) x /= det;
  return adj;
}

// From face coordinates (u, v, 1) to picture coordinates times depth.
Matrix FaceToPicture(const Shot& shot, int width, int height) {
  double face_pixels = 0.6 * std::min(width, height) * shot.size;
  double f = face_pixels * kDistance;
  double cx = width / 2.0, cy = height / 2.0;
  Vec3 e1{std::cos(shot.angle), std::sin(shot.angle), 0};
  Vec3 e2{-std::sin(shot.angle), std::cos(shot.angle), 0};
  e1 = TurnAboutX(TurnAboutY(e1, shot.tilt_y), shot.tilt_x);
  e2 = TurnAboutX(TurnAboutY(e2, shot.tilt_y), shot.tilt_x);
  return {{{f * e1.x + cx * e1.z, f * e2.x + cx * e2.z, f * shot.offset_x + cx * kDistance},
           {f * e1.y + cy * e1.z, f * e2.y + cy * e2.z, f * shot.offset_y + cy * kDistance},
           {e1.z, e2.z, kDistance}}};
}

bool InRoundedSquare(double x, double y, double half, double radius) {
  double dx = std::abs(x) - (half - radius), dy = std::abs(y) - (half - radius);
  if (dx <= 0 || dy <= 0) return std::abs(x) <= half && std::abs(y) <= half;
  return dx * dx + dy * dy <= radius * radius;
}

// The light leaving the point (u, v) of the face; background when the point
// is off the face.
Linear Radiance(const FaceLetters& letters, const CubeLook& look, const Shot& shot,
                const Linear& gains, double u, double v, double picture_y) {
  double light = shot.exposure;
  if (!InRoundedSquare(u, v, 0.5, 0.04)) {
    double t = Clamp(picture_y, 0, 1);
    const Linear& a = shot.background_top;
    const Linear& b = shot.background_bottom;
    return {light * gains.r * (a.r + t * (b.r - a.r)), light * gains.g * (a.g + t * (b.g - a.g)),
            light * gains.b * (a.b + t * (b.b - a.b))};
  }
  light *= std::exp(shot.gradient *
                    (std::cos(shot.gradient_angle) * u + std::sin(shot.gradient_angle) * v));
  int col = std::clamp(static_cast<int>((u + 0.5) * 3), 0, 2);
  int row = std::clamp(static_cast<int>((v + 0.5) * 3), 0, 2);
  double lu = (u + 0.5) * 3 - col - 0.5, lv = (v + 0.5) * 3 - row - 0.5;
  double half = look.sticker_side / 2;
  if (!InRoundedSquare(lu, lv, half, half * 2 * look.corner_radius)) {
    return {light * gains.r * look.plastic.r, light * gains.g * look.plastic.g,
            light * gains.b * look.plastic.b};
  }
  Linear shade = ShadeOf(look, letters[row * 3 + col]);
  double glare = 0;
  for (const Glare& g : shot.glares) {
    double d2 = (u - g.u) * (u - g.u) + (v - g.v) * (v - g.v);
    glare += g.strength * std::exp(-d2 / (2 * g.radius * g.radius));
  }
  return {light * gains.r * (shade.r + glare), light * gains.g * (shade.g + glare),
          light * gains.b * (shade.b + glare)};
}

Linear RandomBackground(SceneRandom& random) {
  double level = random.Uniform(0.02, 0.5);
  Linear tint{random.Uniform(0.5, 1), random.Uniform(0.5, 1), random.Uniform(0.5, 1)};
  return {level * tint.r, level * tint.g, level * tint.b};
}

void BlurRows(std::vector<float>& rgb, int width, int height, int stride, int step,
              const std::vector<float>& kernel) {
  int reach = static_cast<int>(kernel.size()) / 2;
  int length = step == 1 ? width : height;
  int lines = step == 1 ? height : width;
  std::vector<float> line(static_cast<std::size_t>(length) * 3);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) {
      int x = step == 1 ? i : l, y = step == 1 ? l : i;
      return static_cast<std::size_t>((y * stride + x) * 3);
    };
    for (int i = 0; i < length; ++i) {
      float sum[3] = {0, 0, 0};
      for (int k = -reach; k <= reach; ++k) {
        std::size_t p = at(std::clamp(i + k, 0, length - 1));
        for (int c = 0; c < 3; ++c) sum[c] += kernel[k + reach] * rgb[p + c];
      }
      for (int c = 0; c < 3; ++c) line[static_cast<std::size_t>(i) * 3 + c] = sum[c];
    }
    for (int i = 0; i < length; ++i)
      for (int c = 0; c < 3; ++c) rgb[at(i) + c] = line[static_cast<std::size_t>(i) * 3 + c];
  }
}

}  // namespace

std::uint64_t SceneRandom::Next() {
  // splitmix64: the same numbers from every compiler and library.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double SceneRandom::Uniform(double low, double high) {
  return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double SceneRandom::Normal() {
  double a = Uniform(1e-12, 1), b = Uniform(0, 2 * kPi);
  return std::sqrt(-2 * std::log(a)) * std::cos(b);
}

int SceneRandom::Below(int bound) {
  return static_cast<int>(Next() % static_cast<std::uint64_t>(bound));
}

std::span<const LightingCondition> LightingConditions() { return kConditions; }

const LightingCondition* FindLighting(std::string_view name) {
  for (const LightingCondition& c : kConditions)
    if (c.name == name) return &c;
  return nullptr;
}

CubeLook DrawCubeLook(const LightingCondition& condition, SceneRandom& random) {
  CubeLook look{};
  for (int i = 0; i < 6; ++i) look.shades[i] = FromBytes(kShades[i][random.Below(kShadeChoices)]);
  double plastic = random.Chance(0.3) ? random.Uniform(0.6, 0.8) : random.Uniform(0.01, 0.04);
  look.plastic = {plastic, plastic, plastic};
  look.kelvin = random.Uniform(condition.min_kelvin, condition.max_kelvin);
  look.cast = random.Uniform(condition.min_cast, condition.max_cast);
  look.exposure = random.Uniform(condition.min_exposure, condition.max_exposure);
  look.noise = random.Uniform(condition.min_noise, condition.max_noise);
  look.sticker_side = random.Uniform(0.84, 0.92);
  look.corner_radius = random.Uniform(0.08, 0.25);
  return look;
}

Shot DrawShot(const LightingCondition& condition, const CubeLook& look, SceneRandom& random) {
  Shot shot = PlainShot();
  shot.size = random.Uniform(0.85, 1.0);
  double off = 0.1 * std::sqrt(random.Uniform(0, 1)), dir = random.Uniform(0, 2 * kPi);
  shot.offset_x = off * std::cos(dir);
  shot.offset_y = off * std::sin(dir);
  constexpr double kDegree = kPi / 180;
  shot.angle = random.Uniform(-10, 10) * kDegree;
  shot.tilt_x = random.Uniform(-8, 8) * kDegree;
  shot.tilt_y = random.Uniform(-8, 8) * kDegree;
  // The room's light is one, but the camera's white balance and exposure
  // drift from picture to picture, as each picture's colours sway them.
  shot.kelvin = Clamp(look.kelvin + 300 * random.Normal(), 2700, 6500);
  shot.cast = Clamp(look.cast + random.Uniform(-0.15, 0.15), 0, 1);
  shot.exposure = look.exposure * std::exp(random.Uniform(-0.2, 0.2));
  shot.noise = look.noise;
  shot.gradient = random.Uniform(0, condition.max_gradient);
  shot.gradient_angle = random.Uniform(0, 2 * kPi);
  shot.blur = random.Uniform(0.002, 0.008);
  if (random.Chance(condition.glare_chance)) {
    int count = 1 + random.Below(condition.max_glare_stickers);
    for (int i = 0; i < count; ++i) {
      int cell = random.Below(9);
      double u = (cell % 3 - 1) / 3.0 + random.Uniform(-0.08, 0.08);
      double v = (cell / 3 - 1) / 3.0 + random.Uniform(-0.08, 0.08);
      shot.glares.push_back({u, v, random.Uniform(0.015, 0.035), random.Uniform(0.3, 2.0)});
    }
  }
  shot.background_top = RandomBackground(random);
  shot.background_bottom = RandomBackground(random);
  return shot;
}

Shot PlainShot() {
  Shot shot{};
  shot.size = 1;
  shot.kelvin = 6500;
  shot.exposure = 1;
  shot.background_top = shot.background_bottom = {0.1, 0.1, 0.1};
  return shot;
}

Linear ShadeOf(const CubeLook& look, char letter) { return look.shades[PaletteIndex(letter)]; }

FaceLetters FaceOf(const Net& net, Face face) {
  Cell centre = CentreCell(face);
  FaceLetters letters{};
  for (int i = 0; i < 9; ++i) letters[i] = net.At(centre.row - 1 + i / 3, centre.col - 1 + i % 3);
  return letters;
}

FaceLetters TurnedPicture(const FaceLetters& letters, int quarters) {
  FaceLetters turned = letters;
  for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q) {
    FaceLetters before = turned;
    // Turned clockwise, the left column becomes the top row.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) turned[r * 3 + c] = before[(2 - c) * 3 + r];
  }
  return turned;
}

LinearImage ExposeFace(const FaceLetters& letters, const CubeLook& look, const Shot& shot,
                       int width, int height, int supersampling) {
  for (char letter : letters) PaletteIndex(letter);
  Matrix to_face = Inverse(FaceToPicture(shot, width, height));
  Linear gains = CastGains(shot.kelvin, shot.cast);
  LinearImage image{width, height,
                    std::vector<float>(static_cast<std::size_t>(width) * height * 3)};
  int n = std::max(1, supersampling);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          double px = x + (sx + 0.5) / n, py = y + (sy + 0.5) / n;
          double hu = to_face[0][0] * px + to_face[0][1] * py + to_face[0][2];
          double hv = to_face[1][0] * px + to_face[1][1] * py + to_face[1][2];
          double hw = to_face[2][0] * px + to_face[2][1] * py + to_face[2][2];
          Linear c = Radiance(letters, look, shot, gains, hu / hw, hv / hw, py / height);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
        }
      }
      std::size_t p = (static_cast<std::size_t>(y) * width + x) * 3;
      for (int c = 0; c < 3; ++c) image.rgb[p + c] = static_cast<float>(sum[c] / (n * n));
    }
  }
  return image;
}

ToneImage Focus(const LinearImage& light, double blur_pixels) {
  std::vector<float> rgb = light.rgb;
  if (blur_pixels > 0.05) {
    int reach = static_cast<int>(std::ceil(3 * blur_pixels));
    std::vector<float> kernel(static_cast<std::size_t>(2 * reach + 1));
    float total = 0;
    for (int k = -reach; k <= reach; ++k)
      total += kernel[k + reach] =
          static_cast<float>(std::exp(-k * k / (2 * blur_pixels * blur_pixels)));
    for (float& k : kernel) k /= total;
    BlurRows(rgb, light.width, light.height, light.width, 1, kernel);
    BlurRows(rgb, light.width, light.height, light.width, 0, kernel);
  }
  ToneImage tones{light.width, light.height, std::vector<double>(rgb.size())};
  for (std::size_t i = 0; i < rgb.size(); ++i) tones.levels[i] = 255 * ToSrgb(rgb[i]);
  return tones;
}

RgbImage TakeFrame(const ToneImage& tones, double noise, SceneRandom& random) {
  RgbImage picture{tones.width, tones.height, std::vector<std::uint8_t>(tones.levels.size())};
  for (std::size_t i = 0; i < tones.levels.size(); ++i) {
    double level = tones.levels[i] + (noise > 0 ? noise * random.Normal() : 0);
    picture.rgb[i] = static_cast<std::uint8_t>(std::lround(Clamp(level, 0, 255)));
  }
  return picture;
}

RgbImage Develop(const LinearImage& light, double blur_pixels, double noise, SceneRandom& random) {
  return TakeFrame(Focus(light, blur_pixels), noise, random);
}

RgbImage RenderFace(const FaceLetters& letters, const CubeLook& look, const Shot& shot,
                    int width, int height, SceneRandom& random, int supersampling) {
  double face_pixels = 0.6 * std::min(width, height) * shot.size;
  return Develop(ExposeFace(letters, look, shot, width, height, supersampling),
                 shot.blur * face_pixels, shot.noise, random);
}

std::vector<std::uint8_t> GuideSquare(const RgbImage& picture, int side) {
  double guide = 0.6 * std::min(picture.width, picture.height);
  double left = (picture.width - guide) / 2, top = (picture.height - guide) / 2;
  double scale = guide / side;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
  // Each output pixel averages the picture pixels under it, as a browser
  // does when it draws a large picture small.
  int reach = std::max(1, static_cast<int>(std::ceil(scale)));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      double sx = left + (x + 0.5) * scale, sy = top + (y + 0.5) * scale;
      double sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = 0; dy < reach; ++dy) {
        for (int dx = 0; dx < reach; ++dx) {
          int px = std::clamp(static_cast<int>(sx - scale / 2 + (dx + 0.5) * scale / reach), 0,
                              picture.width - 1);
          int py = std::clamp(static_cast<int>(sy - scale / 2 + (dy + 0.5) * scale / reach), 0,
                              picture.height - 1);
          std::size_t p = (static_cast<std::size_t>(py) * picture.width + px) * 3;
          for (int c = 0; c < 3; ++c) sum[c] += picture.rgb[p + c];
          ++count;
        }
      }
      std::size_t q = (static_cast<std::size_t>(y) * side + x) * 4;
      for (int c = 0; c < 3; ++c) rgba[q + c] = static_cast<std::uint8_t>(std::lround(sum[c] / count));
      rgba[q + 3] = 255;
    }
  }
  return rgba;
}

std::vector<std::uint8_t> PpmBytes(const RgbImage& picture) {
  std::string header =
      "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), picture.rgb.begin(), picture.rgb.end());
  return bytes;
}

}  // namespace qaro::test
