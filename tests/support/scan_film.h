// The scan as a camera films it, for the page's end-to-end tests: the six
// faces in the scan order, each held still for a moment, the cube moving
// between them, written as a Y4M video that Chromium's fake camera plays.
// A take can show a face twice or turned, for the page's error cases.
#ifndef QARO_TESTS_SUPPORT_SCAN_FILM_H_
#define QARO_TESTS_SUPPORT_SCAN_FILM_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/face_renderer.h"
#include "tests/support/net_model.h"

namespace qaro::test {

// One face held to the camera, turned quarters times clockwise in front of
// it (0 when held as the page tells); or, between faces, no cube at all.
struct Take {
  Face face;
  int quarters = 0;
  enum class View {
    kFace,
    kRoom,       // the cube put down: the room behind it
    kGreyWall,   // the camera against a grey wall
    kWhiteWall,  // or a white one
  };
  View view = View::kFace;
  double hold_seconds = 0;  // how long it is held; 0 for the film's own
  double offset = 0;        // the face held this many face sizes to the right
};

// F R B L U D, each held as told.
std::vector<Take> ScanOrderTakes();

// The still picture of each take and the frames of the whole film.
struct FilmSettings {
  int width = 640;
  int height = 480;
  int fps = 15;
  double hold_seconds = 1.5;
  int moving_frames = 8;  // between two takes
};

// The looks of one filmed scan, all drawn from seed: the cube's, and each
// take's shot (one room, so one background).
struct Scene {
  CubeLook look;
  std::vector<Shot> shots;
};
Scene DrawScene(const LightingCondition& condition, std::uint64_t seed, int takes);

// The still picture of take i of the scene.
RgbImage TakePicture(const Net& net, const Scene& scene, const std::vector<Take>& takes,
                     int i, const FilmSettings& settings, std::uint64_t seed);

// Hands each frame of the film to sink, in order.
void Film(const Net& net, const Scene& scene, const std::vector<Take>& takes,
          const FilmSettings& settings, std::uint64_t seed,
          const std::function<void(const RgbImage&)>& sink);

// The Y4M stream header (4:2:0, square pixels, progressive).
std::string Y4mHeader(const FilmSettings& settings);
// One Y4M frame: the FRAME line, then Y, U and V planes (BT.601, video
// range; chroma averaged over each 2 x 2 block, centred as JPEG does).
std::vector<std::uint8_t> Y4mFrame(const RgbImage& picture);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_SCAN_FILM_H_
