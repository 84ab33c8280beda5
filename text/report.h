// The fixed texts of the report: the program's name and version, the
// report's head, the phase and sub-step headings and the sub-steps' lines.
// A text is changed here and nowhere else; the code that writes it only
// refers to it by name.
#ifndef QARO_TEXT_REPORT_H_
#define QARO_TEXT_REPORT_H_

#include <string_view>

namespace qaro::text {

// The program, as the report head and the page head name it.
inline constexpr std::string_view kProgramName = "QARO";
inline constexpr std::string_view kProgramVersion = "1.05";

// Line end of every file and of the console.
inline constexpr std::string_view kLineEnd = "\r\n";

// The report head; the title is followed by the program name and version.
inline constexpr std::string_view kReportTitle = "Rezolvarea cubului RUBIK, generata de ";
inline constexpr std::string_view kStartHeading = "Starea initiala:";
// With the letter O, not the digit zero.
inline constexpr std::string_view kPas0Heading = "Pasul O: Verificarea grosiera";
// The report's last line and the console's only one on the error path.
inline constexpr std::string_view kErrorWord = "Eroare";

// Phase headings.
inline constexpr std::string_view kPhaseIHeading = "Pasul I: Prima fata(fata dinspre noi)";
inline constexpr std::string_view kPhaseIIHeading = "Pasul II:Piesele din felia din mijloc";
inline constexpr std::string_view kPhaseIIIHeading = " III: Ultima Felie (partea cea mai grea)";

// Sub-step headings.
inline constexpr std::string_view kHeadingIa = " I.a: Piesa din FU";
inline constexpr std::string_view kHeadingIb = " I.b: Piesa din FL";
inline constexpr std::string_view kHeadingIc = " I.c: Piesa din FR";
inline constexpr std::string_view kHeadingId = " I.d: Piesa din FJ";
inline constexpr std::string_view kHeadingIe = " I.e: Piesa din FLU";
inline constexpr std::string_view kHeadingIf = " I.f: Piesa din FRU";
inline constexpr std::string_view kHeadingIg = " I.g: Piesa din FLD";
inline constexpr std::string_view kHeadingIh = " I.h: Piesa din FRD";
inline constexpr std::string_view kHeadingIIa = " II.a: Piesa din LU :";
inline constexpr std::string_view kHeadingIIb = " II.b: Piesa din LD :";
inline constexpr std::string_view kHeadingIIc = " II.c: Piesa din RU :";
inline constexpr std::string_view kHeadingIId = " II.d: Piesa din RD :";
inline constexpr std::string_view kHeadingIIIa = " III.a: Pozitionarea colturilor";
inline constexpr std::string_view kHeadingIIIb = " III.b: Orientarea colturilor";
inline constexpr std::string_view kHeadingIIIc = " III.c: Fixarea \"muchiilor\"";
inline constexpr std::string_view kHeadingIIId = " III.d: Orientarea muchiilor din ultima felie";

// I.a, the UF piece. Blanks at the ends are part of the texts.
inline constexpr std::string_view kFoundInBackSlice = "Se gaseste in felia din spate";
inline constexpr std::string_view kToBackRight = "O pozitionam in BR : ";
inline constexpr std::string_view kBackRightFacingR = "Are culoarea F in R. O aducem in FU cu: ";
inline constexpr std::string_view kBackRightFacingB = "Are culoarea F in B . O aducem in FU cu: ";
inline constexpr std::string_view kFoundInMiddleSlice = "Se gaseste in felia din mijloc (FB) ";
inline constexpr std::string_view kFromLeftDown = "O aducem din LD in LU : ";
inline constexpr std::string_view kFromRightDown = "O aducem din RD in RU : ";
inline constexpr std::string_view kUpFacingU = "Are Culoarea F in U. O aducem in FU cu:";
inline constexpr std::string_view kLeftUpFacingL = "Are Culoarea F in L. O aducem in FU cu:";
inline constexpr std::string_view kRightUpFacingR = "Are Culoarea F in R. O aducem in FU cu: ";
inline constexpr std::string_view kFoundInFrontSlice = "Se gaseste in felia din fata";
inline constexpr std::string_view kUpFrontHome = "Piesa FU este pozitionata corect.";
inline constexpr std::string_view kToFrontRight = "O pozitionam in FR : ";
inline constexpr std::string_view kFrontRightFacingR =
    "Culoarea F este in R. Aducem piesa in FU cu: ";
inline constexpr std::string_view kFrontRightFacingF =
    "Culoarea F este in F. Aducem piesa in FU cu: ";

// I.b, the LF piece.
inline constexpr std::string_view kFoundInLeft = "Piesa se gaseste in L";
inline constexpr std::string_view kLeftToLeftFront = "O aducem in FL cu: ";
inline constexpr std::string_view kFoundInRight = "Piesa se gaseste in R";
inline constexpr std::string_view kRightToLeftFront = "O aducem in LF cu: ";
inline constexpr std::string_view kBackToDownFront = "Piesa se gaseste in P. O aducem in FJ cu: ";
inline constexpr std::string_view kDownFrontToLeftFront =
    "Piesa se gaseste in FJ. O aducem in FL cu: ";
inline constexpr std::string_view kLeftFrontHome = "Piesa LF este pozitionata corect.";
inline constexpr std::string_view kLeftFrontTurnOver = "Ii schimbam orientarea cu: ";

// I.c, the RF piece.
inline constexpr std::string_view kBackToRightFront = "Piesa se gaseste in P. O aducem in FR cu: ";
inline constexpr std::string_view kRightToRightFront = "Piesa se gaseste in R. O aducem in FR cu: ";
inline constexpr std::string_view kLeftToRightFront = "Piesa se gaseste in L. O aducem in FR cu: ";
inline constexpr std::string_view kDownFrontToRightFront =
    "Piesa se gaseste in FJ. O aducem in FR cu: ";
inline constexpr std::string_view kRightFrontTurnedRight = "Piesa este orientata corect";
inline constexpr std::string_view kRightFrontTurnOver =
    "Piesa are culoarea F in R. O aducem cu culoarea in F cu: ";

// I.d, the DF piece.
inline constexpr std::string_view kInDownSlice = "Piesa se afla in felia D. O aducem in FD cu: ";
inline constexpr std::string_view kInBackSlice = "Piesa se afla in felia P. O aducem in FD cu: ";
inline constexpr std::string_view kInUpSlice = "Piesa se afla in felia U. O aducem in FD cu: ";

// I.e to I.h, the front corners.
inline constexpr std::string_view kToLeftUpFront = "Aducem Piesa in FLU cu: ";
inline constexpr std::string_view kToRightUpFront = "Aducem Piesa in FRU cu: ";
inline constexpr std::string_view kToLeftDownFront = "Aducem Piesa in FLD cu: ";
inline constexpr std::string_view kToRightDownFront = "Aducem Piesa in FRD cu: ";

}  // namespace qaro::text

#endif  // QARO_TEXT_REPORT_H_
