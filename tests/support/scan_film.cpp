#include "tests/support/scan_film.h"

#include <algorithm>
#include <cmath>

namespace qaro::test {
namespace {

// Seeds of the separate number streams of one scene, so that adding a frame
// or a take leaves the others as they were.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream) {
  SceneRandom mix(seed * 0x9E3779B97F4A7C15ull + stream);
  return mix.Next();
}

FaceLetters TakeLetters(const Net& net, const Take& take) {
  return TurnedPicture(FaceOf(net, take.face), take.quarters);
}

// The shot of a take: its face moved as held, or out of the picture when
// the take shows the room.
Shot TakeShot(Shot shot, const Take& take) {
  shot.offset_x += take.view == Take::View::kRoom ? 5 : take.offset;
  return shot;
}

// The light of a take: the face, the room, or a wall filling the picture.
LinearImage ExposeTake(const FaceLetters& letters, const CubeLook& look, const Shot& shot,
                       const Take& take, int width, int height, int supersampling) {
  if (take.view == Take::View::kGreyWall || take.view == Take::View::kWhiteWall) {
    float level = take.view == Take::View::kWhiteWall ? 0.8f : 0.2f;
    return {width, height, std::vector<float>(static_cast<std::size_t>(width) * height * 3,
                                              level * static_cast<float>(shot.exposure))};
  }
  return ExposeFace(letters, look, TakeShot(shot, take), width, height, supersampling);
}

double BlurPixels(const Shot& shot, const FilmSettings& settings) {
  return shot.blur * 0.6 * std::min(settings.width, settings.height) * shot.size;
}

// The shot of a face on its way out of the picture (progress 0 to 1) or on
// its way in (progress -1 to 0), swung a little as a hand turns the cube.
Shot Moving(Shot shot, double progress) {
  shot.offset_x += 1.3 * progress;
  shot.angle += 0.5 * progress;
  shot.tilt_y += 0.3 * progress;
  return shot;
}

}  // namespace

std::vector<Take> ScanOrderTakes() {
  return {{Face::kF}, {Face::kR}, {Face::kB}, {Face::kL}, {Face::kU}, {Face::kD}};
}

Scene DrawScene(const LightingCondition& condition, std::uint64_t seed, int takes) {
  SceneRandom random(StreamSeed(seed, 0));
  Scene scene{DrawCubeLook(condition, random), {}};
  for (int i = 0; i < takes; ++i) {
    scene.shots.push_back(DrawShot(condition, scene.look, random));
    scene.shots.back().background_top = scene.shots.front().background_top;
    scene.shots.back().background_bottom = scene.shots.front().background_bottom;
  }
  return scene;
}

RgbImage TakePicture(const Net& net, const Scene& scene, const std::vector<Take>& takes, int i,
                     const FilmSettings& settings, std::uint64_t seed) {
  SceneRandom noise(StreamSeed(seed, 1000 + static_cast<std::uint64_t>(i)));
  const Shot& shot = scene.shots[i];
  LinearImage light = ExposeTake(TakeLetters(net, takes[i]), scene.look, shot, takes[i], settings.width,
                                 settings.height, 2);
  return Develop(light, BlurPixels(shot, settings), shot.noise, noise);
}

void Film(const Net& net, const Scene& scene, const std::vector<Take>& takes,
          const FilmSettings& settings, std::uint64_t seed,
          const std::function<void(const RgbImage&)>& sink) {
  SceneRandom noise(StreamSeed(seed, 1));
  constexpr int kSubFrames = 3;
  for (std::size_t i = 0; i < takes.size(); ++i) {
    const Shot& shot = scene.shots[i];
    double seconds = takes[i].hold_seconds > 0 ? takes[i].hold_seconds : settings.hold_seconds;
    int hold = std::max(1, static_cast<int>(std::lround(seconds * settings.fps)));
    FaceLetters letters = TakeLetters(net, takes[i]);
    ToneImage still = Focus(ExposeTake(letters, scene.look, shot, takes[i], settings.width, settings.height, 2),
                            BlurPixels(shot, settings));
    for (int f = 0; f < hold; ++f) sink(TakeFrame(still, shot.noise, noise));
    if (i + 1 == takes.size()) break;
    // The cube is put down or picked up at once: no movement to film.
    if (takes[i].view != Take::View::kFace || takes[i + 1].view != Take::View::kFace) continue;
    // Out with this face, in with the next; each frame averages a few
    // moments of the movement, as a camera's exposure does.
    for (int f = 0; f < settings.moving_frames; ++f) {
      double frame_progress = (f + 0.5) / settings.moving_frames;
      bool leaving = frame_progress < 0.5;
      std::size_t which = leaving ? i : i + 1;
      FaceLetters shown = TakeLetters(net, takes[which]);
      LinearImage sum;
      for (int s = 0; s < kSubFrames; ++s) {
        double p = frame_progress + (s - 1) * 0.25 / settings.moving_frames;
        double along = leaving ? 2 * p : 2 * p - 2;
        LinearImage part = ExposeFace(shown, scene.look, Moving(TakeShot(scene.shots[which], takes[which]), along),
                                      settings.width, settings.height, 1);
        if (sum.rgb.empty()) {
          sum = std::move(part);
        } else {
          for (std::size_t k = 0; k < sum.rgb.size(); ++k) sum.rgb[k] += part.rgb[k];
        }
      }
      for (float& x : sum.rgb) x /= kSubFrames;
      sink(Develop(sum, 2 * BlurPixels(scene.shots[which], settings), scene.shots[which].noise,
                   noise));
    }
  }
}

std::string Y4mHeader(const FilmSettings& settings) {
  return "YUV4MPEG2 W" + std::to_string(settings.width) + " H" + std::to_string(settings.height) +
         " F" + std::to_string(settings.fps) + ":1 Ip A1:1 C420jpeg\n";
}

std::vector<std::uint8_t> Y4mFrame(const RgbImage& picture) {
  const std::string kFrame = "FRAME\n";
  int w = picture.width, h = picture.height;
  std::vector<std::uint8_t> out(kFrame.begin(), kFrame.end());
  std::size_t luma = out.size();
  std::size_t chroma = static_cast<std::size_t>((w + 1) / 2) * ((h + 1) / 2);
  out.resize(luma + static_cast<std::size_t>(w) * h + 2 * chroma);
  auto level = [&](int x, int y, int c) {
    x = std::min(x, w - 1);
    y = std::min(y, h - 1);
    return picture.rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] / 255.0;
  };
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[luma + static_cast<std::size_t>(y) * w + x] =
          byte(16 + 65.481 * level(x, y, 0) + 128.553 * level(x, y, 1) + 24.966 * level(x, y, 2));
  std::size_t u_plane = luma + static_cast<std::size_t>(w) * h, v_plane = u_plane + chroma;
  int cw = (w + 1) / 2;
  for (int y = 0; y < (h + 1) / 2; ++y) {
    for (int x = 0; x < cw; ++x) {
      double r = 0, g = 0, b = 0;
      for (int d = 0; d < 4; ++d) {
        r += level(2 * x + d % 2, 2 * y + d / 2, 0) / 4;
        g += level(2 * x + d % 2, 2 * y + d / 2, 1) / 4;
        b += level(2 * x + d % 2, 2 * y + d / 2, 2) / 4;
      }
      std::size_t i = static_cast<std::size_t>(y) * cw + x;
      out[u_plane + i] = byte(128 - 37.797 * r - 74.203 * g + 112.0 * b);
      out[v_plane + i] = byte(128 + 112.0 * r - 93.786 * g - 18.214 * b);
    }
  }
  return out;
}

}  // namespace qaro::test
