// Reading one face from the picture of the page's guide square: where the
// nine stickers are (the face may sit off the guide's centre, turned and a
// little tilted), and one colour per sticker taken from its middle, away
// from its edges and from glare.
#ifndef QARO_SCAN_FACE_READER_H_
#define QARO_SCAN_FACE_READER_H_

#include <array>
#include <cstdint>
#include <span>

#include "scan/colour.h"

namespace qaro::scan {

// The nine sticker colours of a face, row by row as the picture shows it.
using FaceColours = std::array<Rgb, 9>;

// Whether the picture shows a face, and whether all of it: a face's nine
// stickers are parted by dark or light lines, which an empty room, a wall
// or a sheet of paper do not have; a face held off the guide has a border
// of the grid missing where the guide's own edge should be.
struct FaceSight {
  bool face = false;    // the lines between the stickers stand out both ways
  bool inside = false;  // and the face lies within the guide
};

// Where the face lies in the picture, in pixels and radians: the centre of
// its middle sticker, the turn of its rows, and the distance from one
// sticker's centre to the next along a row and down a column.
struct FacePlace {
  double x = 0;
  double y = 0;
  double angle = 0;
  double row_step = 0;
  double column_step = 0;
  FaceSight sight;
};

// A picture of the guide square, four bytes per pixel (red, green, blue,
// and an alpha that is not looked at), row by row.
struct RgbaView {
  std::span<const std::uint8_t> bytes;  // at least width * height * 4
  int width = 0;
  int height = 0;
};

// Finds the face in the picture from the lines between its stickers; the
// face is expected to fill most of the picture.
FacePlace FindFace(const RgbaView& picture);

// The colour of each sticker of a face found at place.
FaceColours SampleFace(const RgbaView& picture, const FacePlace& place);

// Both: the nine colours of the face in the picture.
FaceColours ReadFace(const RgbaView& picture);

}  // namespace qaro::scan

#endif  // QARO_SCAN_FACE_READER_H_
