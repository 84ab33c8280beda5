// The texts of following a solution with a real cube in hand, UTF-8 for the
// tutor page: a move in words that say from where it is judged, how the real
// cube stays held, the way back after a slip, a cube read again, and one
// face compared with what it should show. Places {n} take words and names
// (fill.h).
#ifndef QARO_TEXT_FOLLOW_H_
#define QARO_TEXT_FOLLOW_H_

#include <string_view>

namespace qaro::text {

// A face by its place, for the person holding the cube.
struct FaceWords {
  char face;  // the turn letter: F B R L U D
  std::string_view words;
};
inline constexpr FaceWords kFaceWords[] = {
    {'F', "fața din față"},    {'B', "fața din spate"}, {'R', "fața din dreapta"},
    {'L', "fața din stânga"}, {'U', "fața de sus"},    {'D', "fața de jos"},
};

// A move of the face {1}: a quarter turn each way, judged looking at that
// face from outside, and a half turn, which is the same either way.
inline constexpr std::string_view kClockwiseMove =
    "{1}, în sensul acelor de ceasornic privind {1}";
inline constexpr std::string_view kCounterClockwiseMove =
    "{1}, în sens invers acelor de ceasornic privind {1}";
inline constexpr std::string_view kHalfMove = "{1}, o jumătate de tură, în oricare sens";

// How to hold the real cube before the first move, for the whole solution:
// {1} the front centre's colour, {2} the up centre's.
inline constexpr std::string_view kHoldAtStart =
    "Țineți cubul cu centrul {1} spre dumneavoastră și centrul {2} în sus, tot timpul; mutările se citesc așa.";

// The real cube stays as it was held while the view on the page turns: {1}
// the front centre's colour, {2} the up centre's.
inline constexpr std::string_view kHoldSentence =
    "Țineți cubul adevărat ca până acum: centrul {1} spre dumneavoastră, centrul {2} sus.";

// The way back after a slip: the turns that mend it, or none when the turns
// made were the asked ones after all.
inline constexpr std::string_view kMendSentence = "Pentru a repara, faceți: {1}";
inline constexpr std::string_view kNothingToMend = "Nu e nimic de reparat: cubul este cum trebuie.";

// A cube read again after a slip: {1} the sub-steps that already stand,
// {2} the first one still to do.
inline constexpr std::string_view kResumeFrom =
    "Sunt deja gata: {1}. Continuăm de la {2}.";
inline constexpr std::string_view kResumeFromStart = "Începem de la {1}.";
inline constexpr std::string_view kResumeSolved = "Cubul este deja rezolvat.";
// Between the names in a list of sub-steps.
inline constexpr std::string_view kListSeparator = ", ";

// One face, as read, against what it should show.
inline constexpr std::string_view kFaceAllRight = "Totul e bine";
// One sticker differs, {1}; or several, {1} how many and {2} which.
inline constexpr std::string_view kOneStickerDiffers =
    "Un pătrățel diferă de ce trebuia să fie: {1}.";
inline constexpr std::string_view kStickersDiffer =
    "{1} pătrățele diferă de ce trebuia să fie: {2}.";
// One differing sticker: {1} its row and {2} its column in the face's
// picture, {3} the colour it should have, {4} the colour read; then what
// stands between two of them.
inline constexpr std::string_view kStickerDiffers =
    "rândul {1}, coloana {2}: trebuia {3}, este {4}";
inline constexpr std::string_view kStickerSeparator = "; ";

}  // namespace qaro::text

#endif  // QARO_TEXT_FOLLOW_H_
