// The scanner's answers for the page, beside the program's in
// core_answers.h and built the same way: JSON texts, made natively so that
// every answer the page reads is tested without a browser.
#ifndef QARO_VIEWER_CORE_SCAN_ANSWERS_H_
#define QARO_VIEWER_CORE_SCAN_ANSWERS_H_

#include <string>
#include <string_view>

namespace qaro {

// The nine sticker colours of the face in a picture of the guide square
// (rgba: width x height pixels of four bytes, row by row) and the live
// guess of their letters: {ok, colours: [[r, g, b] x 9], letters}. Not ok,
// with nothing in the lists, when rgba holds fewer bytes than the size says
// or the size is not between 1 and 2048 pixels each way.
std::string ScanReadFaceAnswer(std::string_view rgba, int width, int height);

// The decision of a whole scan from its 54 sticker colours (three bytes
// each, in scan order F R B L U D, each face row by row): {ok, net,
// doubtful: [scan indices], cells: [[row, column] per scan index]}. Not ok,
// with an empty net and no doubtful stickers, for any other number of bytes.
std::string ScanClassifyAnswer(std::string_view colours);

// The turn of one face's stickers that fixes a scanned net: {face (U L F R
// B D, or "" when none helps or none is needed), quarters (clockwise as the
// net draws the face, 0 with no face), net (the fixed net, or "")}.
std::string ScanFixFaceAnswer(std::string_view net);

}  // namespace qaro

#endif  // QARO_VIEWER_CORE_SCAN_ANSWERS_H_
