// Deciding the 54 stickers of a scanned cube together. Light changes every
// colour of a picture alike, so the colours are first corrected with the
// six centres as the reference (the one that is white tells the light's
// colour), the centres are named by the best one-to-one match with the six
// cube colours, and then every sticker goes to a centre so that each colour
// has nine stickers and the colour distances add up to the least. The camera
// sets its light anew for each picture, so each face is then evened out
// with the classes found and the stickers decided again. Stickers that were
// nearly as close to another colour are marked doubtful.
#ifndef QARO_SCAN_CLASSIFIER_H_
#define QARO_SCAN_CLASSIFIER_H_

#include <array>
#include <string>

#include "scan/colour.h"
#include "scan/scan_order.h"

namespace qaro::scan {

// The 54 sticker colours in scan order (see scan_order.h).
using CubeColours = std::array<Rgb, kStickers>;

// The decision for one scanned cube.
struct ScannedCube {
  // Per scan index, the colour letter (V B R A P G) it was given.
  std::array<char, kStickers> letters{};
  // Per scan index, whether another colour was nearly as close.
  std::array<bool, kStickers> doubtful{};
  // The net: nine CR LF lines of twelve, dots outside the faces.
  std::string net;
  // The two faces (scan order) whose centres look most alike: those a
  // picture's light most easily reads in each other's colour.
  std::array<int, 2> alike_centres{};
};

// Decides the letters of all 54 stickers.
ScannedCube Classify(const CubeColours& colours);

// How far apart two colours look to the scanner: CIELAB distance with the
// lightness counted at half, as light falls unevenly on a face and a
// camera's exposure drifts.
double Distance(const Lab& x, const Lab& y);
// Each channel times its gain.
Linear Times(const Linear& c, const Linear& gains);
// The gains that turn the colour seen as white into the reference white.
Linear WhiteGains(const Linear& seen_white);
// A typical real cube's sticker of palette colour (0 to 5, V B R A P G) in
// daylight.
Lab ReferenceLab(int colour);

// The colour letter a single sticker looks like, with no light corrected:
// the page's live guess while a face is in front of the camera.
char GuessLetter(Rgb colour);

}  // namespace qaro::scan

#endif  // QARO_SCAN_CLASSIFIER_H_
