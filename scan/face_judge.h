// Whether a face held still before the camera is the one the page asks for:
// the faces are taken in the fixed order F R B L U D, so a face seen when
// the next one is asked for is that face, unless its nine stickers are
// those of a face already taken. All nine are judged, after the light is
// evened out, never the centre alone: a red and an orange centre can be
// close in a dim room's picture. When in doubt the face is taken, and the
// decision of all 54 stickers sorts the colours out. Which other face a new
// one is, colours cannot tell: cubes differ in which colours are opposite.
#ifndef QARO_SCAN_FACE_JUDGE_H_
#define QARO_SCAN_FACE_JUDGE_H_

#include <span>

#include "scan/face_reader.h"

namespace qaro::scan {

struct FaceJudgement {
  enum class Verdict {
    kTake,    // the face asked for
    kRepeat,  // a face already taken, shown again
  };
  Verdict verdict = Verdict::kTake;
  // With kRepeat, the face it repeats, as its place in the scan order (-1
  // when six are taken).
  int face = -1;
};

// taken: the faces taken so far, in the scan order; seen: the face before
// the camera now, asked for as face taken.size().
FaceJudgement JudgeFace(std::span<const FaceColours> taken, const FaceColours& seen);

}  // namespace qaro::scan

#endif  // QARO_SCAN_FACE_JUDGE_H_
