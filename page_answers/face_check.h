// One face of the real cube, read by the camera or a photograph at the end
// of a sub-step, against what the page expects it to show then: "Totul e
// bine", or the stickers that differ, by their places in the face's picture
// and in the net.
#ifndef QARO_PAGE_ANSWERS_FACE_CHECK_H_
#define QARO_PAGE_ANSWERS_FACE_CHECK_H_

#include <string>
#include <string_view>

namespace qaro {

// request is the face's letter (F R B L U D), its nine colour letters as
// the scanner reads its picture (scan/scan_order.h: row by row, B as seen
// from behind, U with F at the bottom, D with F at the top), the applet
// tokens made since the net (two bytes each, none when the net is already
// the cube expected), "|", then the net, the bytes of CUBE_IN.TXT:
// {ok, same, said (as text), differ: [{row, column (in the face's picture,
// from 1), cell: [row, column] (in the net), expected, read (the two
// letters)}], cells: [[row, column] of each differing sticker]}. Colours
// are compared by what they are, whatever the case of their letters. Not
// ok, with nothing differing and no sentence, when request is not of that
// form.
std::string FaceCheckAnswer(std::string_view request);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_FACE_CHECK_H_
