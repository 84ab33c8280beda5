// The scanner's answers for the page, beside the program's in
// core_answers.h and built the same way: JSON texts, made natively so that
// every answer the page reads is tested without a browser.
#ifndef QARO_PAGE_ANSWERS_SCAN_ANSWERS_H_
#define QARO_PAGE_ANSWERS_SCAN_ANSWERS_H_

#include <span>
#include <string>
#include <string_view>

namespace qaro {

// The nine sticker colours of the face in a picture of the guide square
// (rgba: width x height pixels of four bytes, row by row) and the live
// guess of their letters: {ok, face (the lines between stickers are
// seen), inside (and the face lies within the guide), colours: [[r, g, b]
// x 9], letters}. Not ok, with nothing in the lists, when rgba holds fewer
// bytes than the size says or the size is not between 1 and 2048 pixels
// each way.
std::string ScanReadFaceAnswer(std::string_view rgba, int width, int height);

// The same of the guide square of a camera frame or a photograph as the
// browser copies it out (see scan/guide_square.h), averaged down to the
// small picture first. layout: the colours (0 RGB, 1 BT.601, 2 BT.709, 3
// BT.2020), whether luma spans all 256 levels (0 or 1), then per plane its
// offset, step, stride and side (14 numbers). Not ok when a number is out
// of range or a plane reaches past the bytes.
std::string ScanReadFrameAnswer(std::string_view bytes, std::span<const int> layout);

// Whether the face before the camera (seen: nine colours of three bytes)
// is the one asked for after the faces taken (taken: their colours, nine
// per face in the scan order): {take, face (the letter of the face it
// repeats or seems to be, or ""), text (what to tell the person, or "")}.
// Not take, with no face and no text, when the bytes are not whole faces
// or six faces are taken.
std::string ScanJudgeFaceAnswer(std::string_view taken, std::string_view seen);

// What the page says of a face it does not take while the camera watches:
// {tooBrief (seen still for a moment only), offGuide (its border missing
// inside the guide)}, and the faces' names by letter: {faces: {F, R, B, L,
// U, D}}.
std::string ScanWordsAnswer();

// The decision of a whole scan from its 54 sticker colours (three bytes
// each, in scan order F R B L U D, each face row by row): {ok, net,
// doubtful: [scan indices], cells: [[row, column] per scan index]}. Not ok,
// with an empty net and no doubtful stickers, for any other number of bytes.
std::string ScanClassifyAnswer(std::string_view colours);

// The change that fixes a scanned net (see scan/face_fix.h): {face,
// quarters (the first face turned, clockwise as the net draws it: "" and 0
// with none), turns: [[face, quarters] per face turned], swap (the two
// faces whose centres swap colours, or ""), net (the fixed net, or "" when
// nothing helps or nothing is needed), cells: [[row, column] per sticker
// the fix changes], offer, button (the words of the offer and of its
// button, "" with no fix)}.
std::string ScanFixFaceAnswer(std::string_view net);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_SCAN_ANSWERS_H_
