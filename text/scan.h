// The words the scanner's core says about a scan: why a face held to the
// camera is not taken, and what a fix of the scanned net would change. The
// page shows them as they are (UTF-8); the words of how to hold the cube
// are the page's own.
#ifndef QARO_TEXT_SCAN_H_
#define QARO_TEXT_SCAN_H_

#include <string_view>

namespace qaro::text {

// A face seen for a moment, not long enough to be taken.
inline constexpr std::string_view kScanTooBrief = "Fața a fost prea scurt în ghidaj.";
// A face whose border is missing inside the guide.
inline constexpr std::string_view kScanOffGuide = "Fața iese din ghidaj.";
// A face shown again: kScanTaken, its letter, kScanTakenEnd.
inline constexpr std::string_view kScanTaken = "Fața ";
inline constexpr std::string_view kScanTakenEnd = " a fost deja citită.";

// The colour names by palette letter, in the palette's order V B R A P G.
inline constexpr std::string_view kColourNames[] = {"verde", "albastru", "roșu", "alb", "portocaliu", "galben"};

// The faces by letter, as the scanner names them, in the order U L F R B D.
inline constexpr std::string_view kFaceNames[] = {"U (sus)", "L (stânga)", "F (față)", "R (dreapta)", "B (spate)", "D (jos)"};

// Every offer of a fix opens with kFixStart.
inline constexpr std::string_view kFixStart = "Unele piese nu pot exista așa. ";
// Faces held turned: kFixOneFace, the face's name, kFixOneTurned, the turn,
// kFixEnd; or kFixTwoFaces, both names joined by kFixAnd, kFixTwoTurned,
// the first one's turn, kFixAnd, the second one's, kFixEnd. The button:
// kFixTurnButton, the letters joined by kFixAnd, kFixTurnButtonEnd.
inline constexpr std::string_view kFixOneFace = "Probabil fața ";
inline constexpr std::string_view kFixOneTurned = " a fost fotografiată rotită cu ";
inline constexpr std::string_view kFixTwoFaces = "Probabil fețele ";
inline constexpr std::string_view kFixTwoTurned = " au fost fotografiate rotite cu ";
inline constexpr std::string_view kFixQuarter = "un sfert de tură";
inline constexpr std::string_view kFixHalf = "o jumătate de tură";
inline constexpr std::string_view kFixAnd = " și ";
inline constexpr std::string_view kFixEnd = "; rotită la loc, toate piesele există.";
inline constexpr std::string_view kFixEndBoth = "; rotite la loc, toate piesele există.";
inline constexpr std::string_view kFixTurnButton = "Rotește fața ";
inline constexpr std::string_view kFixTurnButtons = "Rotește fețele ";
inline constexpr std::string_view kFixTurnButtonEnd = " la loc";
// Two centres read in each other's colour: kFixSwap, both faces' names
// joined by kFixAnd, kFixSwapEnd; the button kFixSwapButton, one colour,
// kFixSwapWith, the other.
inline constexpr std::string_view kFixSwap = "Probabil centrele fețelor ";
inline constexpr std::string_view kFixSwapEnd = " au culorile citite invers; schimbate, toate piesele există.";
inline constexpr std::string_view kFixSwapButton = "Schimbă ";
inline constexpr std::string_view kFixSwapWith = " cu ";
// Two faces shown in each other's turn: kFixExchange, both faces' names
// joined by kFixAnd, kFixExchangeEnd; the button kFixExchangeButton, both
// letters joined by kFixAnd, kFixExchangeButtonEnd.
inline constexpr std::string_view kFixExchange = "Probabil fețele ";
inline constexpr std::string_view kFixExchangeEnd =
    " au fost arătate una în locul celeilalte; puse la locul lor, toate piesele există.";
inline constexpr std::string_view kFixExchangeButton = "Pune fețele ";
inline constexpr std::string_view kFixExchangeButtonEnd = " la locul lor";

}  // namespace qaro::text

#endif  // QARO_TEXT_SCAN_H_
