// A camera of our own for the scanner's tests: it draws one face of a cube
// as a phone would see it held inside the page's guide square, under a named
// kind of room light. Everything that makes real pictures hard is drawn on
// purpose: several real-cube shades of each colour (orange close to red,
// white close to yellow, blue and green close under warm light), rounded
// stickers on black or white plastic, the room's colour cast (2,700 K to
// 6,500 K) only partly undone by the camera, dim and bright exposure, light
// falling off across the face, glare on some stickers, sensor noise, blur, a
// face held off the guide's centre, turned and tilted. The same seed always
// gives the same bytes.
#ifndef QARO_TESTS_SUPPORT_FACE_RENDERER_H_
#define QARO_TESTS_SUPPORT_FACE_RENDERER_H_

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tests/support/net_model.h"

namespace qaro::test {

// Pixels row by row, three bytes (red, green, blue) each.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// A seeded source of numbers whose sequence is the same on every library.
class SceneRandom {
 public:
  explicit SceneRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform(double low, double high);
  double Normal();  // mean 0, deviation 1
  int Below(int bound);
  bool Chance(double probability) { return Uniform(0, 1) < probability; }

 private:
  std::uint64_t state_;
};

// The ranges a kind of room light draws each cube's and picture's look from.
struct LightingCondition {
  std::string_view name;
  double min_kelvin, max_kelvin;
  // How much of the light's colour the camera's white balance leaves in the
  // picture: 0 none, 1 all of it.
  double min_cast, max_cast;
  double min_exposure, max_exposure;
  // Sensor noise in levels of the 8-bit picture (deviation).
  double min_noise, max_noise;
  // Brightness ratio from one side of the face to the other, as a logarithm.
  double max_gradient;
  // Chance that a picture has glare, and the most stickers it covers.
  double glare_chance;
  int max_glare_stickers;
};

// The conditions by which the scanner's figures are told: daylight, warm,
// warm-dim (a warm lamp in a dim room), dim, bright, mixed (all of them at
// once), and harsh (a camera that leaves
// the lamp's colour in, exposure from far too dark to too bright, strong
// noise, light falling off steeply, glare on most pictures).
std::span<const LightingCondition> LightingConditions();
// The condition of that name; none when there is none.
const LightingCondition* FindLighting(std::string_view name);

// Linear light, 0 to 1 per channel for a surface lit by the reference light.
struct Linear {
  double r, g, b;
};

// What stays the same for one cube in one room: its shades and plastic, the
// light's colour temperature and how strongly the camera leaves it in.
struct CubeLook {
  std::array<Linear, 6> shades;  // in the palette order V B R A P G
  Linear plastic;
  double kelvin;
  double cast;
  double exposure;
  double noise;
  double sticker_side;   // of the cell pitch
  double corner_radius;  // of the sticker side
};

// Where one face is in one picture and what the light does to it. Positions
// are in face sizes; the face spans -0.5 to 0.5 both ways, v downwards.
struct Glare {
  double u, v, radius, strength;
};
struct Shot {
  double size;            // face side over the guide's side
  double offset_x, offset_y;
  double angle;           // in-plane turn, radians
  double tilt_x, tilt_y;  // turn of the face away from the camera, radians
  double kelvin, cast, exposure, noise;
  double gradient, gradient_angle;
  double blur;            // deviation in face sizes
  std::vector<Glare> glares;
  Linear background_top, background_bottom;
};

CubeLook DrawCubeLook(const LightingCondition& condition, SceneRandom& random);
Shot DrawShot(const LightingCondition& condition, const CubeLook& look,
              SceneRandom& random);
// The same shot with nothing in the way: the face centred in the guide,
// upright, neutral light, no noise, glare, gradient or blur.
Shot PlainShot();

// The linear shade of a colour letter (V B R A P G, any case) in look.
Linear ShadeOf(const CubeLook& look, char letter);

// The nine letters of one face as the net draws it, row by row.
using FaceLetters = std::array<char, 9>;
FaceLetters FaceOf(const Net& net, Face face);
// The letters of a face after the cube turned quarters times clockwise in
// front of the camera, as the picture of it shows them.
FaceLetters TurnedPicture(const FaceLetters& letters, int quarters);

// The picture of one face. With supersampling 2 each pixel averages four
// samples; noise comes from random.
RgbImage RenderFace(const FaceLetters& letters, const CubeLook& look,
                    const Shot& shot, int width, int height, SceneRandom& random,
                    int supersampling = 2);

// Light before the camera: the picture of one shot, linear, without noise,
// so that frames of a video can share it and average several of them.
struct LinearImage {
  int width = 0;
  int height = 0;
  std::vector<float> rgb;
};
LinearImage ExposeFace(const FaceLetters& letters, const CubeLook& look,
                       const Shot& shot, int width, int height, int supersampling);
// What the camera makes of the light: blur, tone curve, noise, 8 bits.
RgbImage Develop(const LinearImage& light, double blur_pixels, double noise,
                 SceneRandom& random);
// Develop in its two halves, so that the frames of a face held still share
// the first: the light blurred and through the tone curve (0 to 255), and
// then a frame of it with its own noise, in 8 bits.
struct ToneImage {
  int width = 0;
  int height = 0;
  std::vector<double> levels;
};
ToneImage Focus(const LinearImage& light, double blur_pixels);
RgbImage TakeFrame(const ToneImage& tones, double noise, SceneRandom& random);

// The guide square of a picture (centred, side 60% of the shorter side),
// scaled to side x side as RGBA: what the page hands the scanner.
std::vector<std::uint8_t> GuideSquare(const RgbImage& picture, int side);

// Binary PPM (P6) bytes of a picture.
std::vector<std::uint8_t> PpmBytes(const RgbImage& picture);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_FACE_RENDERER_H_
