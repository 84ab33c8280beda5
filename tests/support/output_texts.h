// The program's fixed output texts that the tests look for, written out once
// from the report's and the page's texts: the solver's error messages, the
// report's head and the headings a stop ends with, the markers around the
// page's values, the move list and the red error line, and the lines of a
// run that waits for another or refuses to start.
#ifndef QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_
#define QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_

#include <string>
#include <string_view>

namespace qaro::test {

// The messages of the error exit, in the order in which a run can meet them.
inline constexpr std::string_view kSameColourMessage =
    "Eroare PAS 0: exista doua fete care au aceeasi culoare";
inline constexpr std::string_view kNotACubeMessage =
    "Eroare PAS 0: Datele din fisierul de intrare nu reprezinta o permutare a cubului Rubik";
inline constexpr std::string_view kCornerTwistMessage =
    "Colturile ultimei fete nu pot fi orientate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";
inline constexpr std::string_view kEdgePositionMessage =
    "Muchiile din fata final&atilde; nu pot fi pozitionate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";
inline constexpr std::string_view kEdgeOrientationMessage =
    "Muchiile din ultima fat&atilde; nu pot fi orientate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";

// The report: its head up to the start picture, the Pas 0 line after it,
// the phase I heading that follows when Pas 0 passes, and the word and line
// of the error exit, which the console shows as well.
inline constexpr std::string_view kReportHead =
    "Rezolvarea cubului RUBIK, generata de QARO 1.05\r\n\r\nStarea initiala:\r\n";
inline constexpr std::string_view kAfterStartPicture = "\r\nPasul O: Verificarea grosiera\r\n";
inline constexpr std::string_view kPhaseOneHeading = "Pasul I: Prima fata(fata dinspre noi)\r\n";
inline constexpr std::string_view kReportError = "\r\nEroare\r\n";
inline constexpr std::string_view kConsoleError = "Eroare\r\n";

// The one heading that continues the line of the turns before it.
inline constexpr std::string_view kHeadingAfterTurns = " I.c: Piesa din FR";
// The headings under which the last layer's corner twist and edge placing
// stop.
inline constexpr std::string_view kCornerTwistHeading = " III.b: Orientarea colturilor\r\n";
inline constexpr std::string_view kEdgePlaceHeading = " III.c: Fixarea \"muchiilor\"\r\n";
// The last check of the edge flips turns the pair at RB and UB over.
inline constexpr std::string_view kLastFlipMoves =
    "B B L R' U L' R B B L R' U L' R L' R L' R F L R' D D L' R F L R' L R' B' B'";

// The page: its first line, the opening of the pos and move values, the lines around the
// copied move list, and those around the red message.
inline constexpr std::string_view kPageStart = "<HTML>\r\n";
inline constexpr std::string_view kPosValueStart = "<PARAM NAME=\"pos\" VALUE=\"";
inline constexpr std::string_view kMoveValueStart = "<PARAM NAME=\"move\" VALUE=\"";
inline constexpr std::string_view kMoveListStart = "<BR><B><FONT face=\"ARIAL\" size=\"3\">\r\n";
inline constexpr std::string_view kMoveListEnd = "</FONT></B>\r\n</BODY>\r\n</HTML>\r\n";
inline constexpr std::string_view kRedLineStart =
    "<BR><B><FONT face=\"ARIAL\" size=\"4\" color=\"#FF0000\">";
inline constexpr std::string_view kRedLineEnd = "</font></B></BODY>\r\n</HTML>\r\n";

// Standard error of a run that waits for another run in its folder.
inline constexpr std::string_view kWaitNotice =
    "Astept ca alta rulare din acest folder sa se termine...\r\n";

// The console line of a run refused because name is the same file as
// same_as, line end included.
inline std::string SameFileLine(std::string_view name, std::string_view same_as) {
  return "Fisierul \"" + std::string(name) + "\" este acelasi cu fisierul \"" +
         std::string(same_as) + "\"; nu a fost scris nimic\r\n";
}

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_
