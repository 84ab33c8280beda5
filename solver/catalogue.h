// Every fixed text that the run writes: the program's name and version, the
// report's head, phase and sub-step headings and messages, the solver's error
// messages, and the texts of the applet page. A text is changed here and
// nowhere else; the code that writes it only refers to it by name.
#ifndef QARO_SOLVER_CATALOGUE_H_
#define QARO_SOLVER_CATALOGUE_H_

#include <string_view>

namespace qaro::text {

using T = std::string_view;

// The program, as the report head and the page head name it.
inline constexpr T kProgramName = "QARO";
inline constexpr T kProgramVersion = "1.05";

// Line end of every file and of the console.
inline constexpr T kLineEnd = "\r\n";

// The report head; the title is followed by the program name and version.
inline constexpr T kReportTitle = "Rezolvarea cubului RUBIK, generata de ";
inline constexpr T kStartHeading = "Starea initiala:";
// With the letter O, not the digit zero.
inline constexpr T kPas0Heading = "Pasul O: Verificarea grosiera";
// The report's last line and the console's only one on the error path.
inline constexpr T kErrorWord = "Eroare";

// Phase headings.
inline constexpr T kPhaseIHeading = "Pasul I: Prima fata(fata dinspre noi)";
inline constexpr T kPhaseIIHeading = "Pasul II:Piesele din felia din mijloc";
inline constexpr T kPhaseIIIHeading = " III: Ultima Felie (partea cea mai grea)";

// Sub-step headings.
inline constexpr T kHeadingIa = " I.a: Piesa din FU";
inline constexpr T kHeadingIb = " I.b: Piesa din FL";
inline constexpr T kHeadingIc = " I.c: Piesa din FR";
inline constexpr T kHeadingId = " I.d: Piesa din FJ";
inline constexpr T kHeadingIe = " I.e: Piesa din FLU";
inline constexpr T kHeadingIf = " I.f: Piesa din FRU";
inline constexpr T kHeadingIg = " I.g: Piesa din FLD";
inline constexpr T kHeadingIh = " I.h: Piesa din FRD";
inline constexpr T kHeadingIIa = " II.a: Piesa din LU :";
inline constexpr T kHeadingIIb = " II.b: Piesa din LD :";
inline constexpr T kHeadingIIc = " II.c: Piesa din RU :";
inline constexpr T kHeadingIId = " II.d: Piesa din RD :";
inline constexpr T kHeadingIIIa = " III.a: Pozitionarea colturilor";
inline constexpr T kHeadingIIIb = " III.b: Orientarea colturilor";
inline constexpr T kHeadingIIIc = " III.c: Fixarea \"muchiilor\"";
inline constexpr T kHeadingIIId = " III.d: Orientarea muchiilor din ultima felie";

// I.a, the UF piece. Blanks at the ends are part of the texts.
inline constexpr T kFoundInBackSlice = "Se gaseste in felia din spate";
inline constexpr T kToBackRight = "O pozitionam in BR : ";
inline constexpr T kBackRightFacingR = "Are culoarea F in R. O aducem in FU cu: ";
inline constexpr T kBackRightFacingB = "Are culoarea F in B . O aducem in FU cu: ";
inline constexpr T kFoundInMiddleSlice = "Se gaseste in felia din mijloc (FB) ";
inline constexpr T kFromLeftDown = "O aducem din LD in LU : ";
inline constexpr T kFromRightDown = "O aducem din RD in RU : ";
inline constexpr T kUpFacingU = "Are Culoarea F in U. O aducem in FU cu:";
inline constexpr T kLeftUpFacingL = "Are Culoarea F in L. O aducem in FU cu:";
inline constexpr T kRightUpFacingR = "Are Culoarea F in R. O aducem in FU cu: ";
inline constexpr T kFoundInFrontSlice = "Se gaseste in felia din fata";
inline constexpr T kUpFrontHome = "Piesa FU este pozitionata corect.";
inline constexpr T kToFrontRight = "O pozitionam in FR : ";
inline constexpr T kFrontRightFacingR = "Culoarea F este in R. Aducem piesa in FU cu: ";
inline constexpr T kFrontRightFacingF = "Culoarea F este in F. Aducem piesa in FU cu: ";

// I.b, the LF piece.
inline constexpr T kFoundInLeft = "Piesa se gaseste in L";
inline constexpr T kLeftToLeftFront = "O aducem in FL cu: ";
inline constexpr T kFoundInRight = "Piesa se gaseste in R";
inline constexpr T kRightToLeftFront = "O aducem in LF cu: ";
inline constexpr T kBackToDownFront = "Piesa se gaseste in P. O aducem in FJ cu: ";
inline constexpr T kDownFrontToLeftFront = "Piesa se gaseste in FJ. O aducem in FL cu: ";
inline constexpr T kLeftFrontHome = "Piesa LF este pozitionata corect.";
inline constexpr T kLeftFrontTurnOver = "Ii schimbam orientarea cu: ";

// I.c, the RF piece.
inline constexpr T kBackToRightFront = "Piesa se gaseste in P. O aducem in FR cu: ";
inline constexpr T kRightToRightFront = "Piesa se gaseste in R. O aducem in FR cu: ";
inline constexpr T kLeftToRightFront = "Piesa se gaseste in L. O aducem in FR cu: ";
inline constexpr T kDownFrontToRightFront = "Piesa se gaseste in FJ. O aducem in FR cu: ";
inline constexpr T kRightFrontTurnedRight = "Piesa este orientata corect";
inline constexpr T kRightFrontTurnOver =
    "Piesa are culoarea F in R. O aducem cu culoarea in F cu: ";

// I.d, the DF piece.
inline constexpr T kInDownSlice = "Piesa se afla in felia D. O aducem in FD cu: ";
inline constexpr T kInBackSlice = "Piesa se afla in felia P. O aducem in FD cu: ";
inline constexpr T kInUpSlice = "Piesa se afla in felia U. O aducem in FD cu: ";

// I.e to I.h, the front corners.
inline constexpr T kToLeftUpFront = "Aducem Piesa in FLU cu: ";
inline constexpr T kToRightUpFront = "Aducem Piesa in FRU cu: ";
inline constexpr T kToLeftDownFront = "Aducem Piesa in FLD cu: ";
inline constexpr T kToRightDownFront = "Aducem Piesa in FRD cu: ";

// The solver's error messages, written into the page in red.
inline constexpr T kSameColourMessage = "Eroare PAS 0: exista doua fete care au aceeasi culoare";
inline constexpr T kNotACubeMessage =
    "Eroare PAS 0: Datele din fisierul de intrare nu reprezinta o permutare a cubului Rubik";
inline constexpr T kCornerTwistMessage =
    "Colturile ultimei fete nu pot fi orientate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";
inline constexpr T kEdgePositionMessage =
    "Muchiile din fata final&atilde; nu pot fi pozitionate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";
inline constexpr T kEdgeOrientationMessage =
    "Muchiile din ultima fat&atilde; nu pot fi orientate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";

// The page head, up to the open move value. The title and the META lines
// take the program, the author and the contact between their two pieces.
inline constexpr T kPageOpening[] = {"<HTML>", "<HEAD>"};
inline constexpr T kTitleStart = "<TITLE>Rezolvarea Cubului Rubik, generat&atilde; de ";
inline constexpr T kTitleEnd = "</TITLE>";
inline constexpr T kMetaStart = "<META content=\"";
inline constexpr T kGeneratorEnd = "\" name=GENERATOR>";
inline constexpr T kCopyrightEnd = "\" name=COPYRIGHT>";
inline constexpr T kContactEnd = "\" name=CONTACT>";
inline constexpr T kPageBodyOpening[] = {
    "</HEAD>",
    "<BODY bgColor=#ffffff>",
    "<TABLE align=\"CENTER\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"40%\">",
    "<TR>",
    "<TD align=\"center\">",
};
// Without line ends: pos value, then the open move value.
inline constexpr T kPosValueStart =
    "<APPLET align=CENTER code=lrubik.class height=145 width=125><PARAM NAME=\"pos\" VALUE=\"";
inline constexpr T kMoveValueStart = "\"><PARAM NAME=\"move\" VALUE=\"";

// The closing part after the move value, each a line.
inline constexpr T kClosingLines[] = {
    "\"><PARAM NAME=\"align\" VALUE=\"right\"><PARAM NAME=\"code\" VALUE=\"lrubik.class\">",
    "<PARAM NAME=\"height\" VALUE=\"145\"><PARAM NAME=\"width\" VALUE=\"125\"><PARAM NAME=\"codeBase\" VALUE=\"./\">",
    "</APPLET>",
    "</TD>",
    "</TR>",
    "<TR>",
    "<TD align=\"center\">",
    "<IMG SRC=\"butoane.gif\"><FONT FACE=\"ARIAL\" SIZE=\"2\">&nbsp;&nbsp;&nbsp;</font>",
    "</TD>",
    "</TR>",
    "<TR>",
    "<TD align=\"center\" bgColor=\"#ffff44\">",
    "<TABLE align=\"CENTER\" border=\"1\" cellspacing=\"5\" cellpadding=\"0\" width=\"100%\">",
    "<TR>",
    "<TD align=\"center\" colspan=\"2\">",
    "<FONT FACE=\"ARIAL\" SIZE=\"2\"><B>Instructiuni de folosire</B></font>",
    "</TD>",
    "</TR>",
};

// One legend row per button; its lines around the number and description.
inline constexpr T kLegendRowStart = "<TR>";
inline constexpr T kFirstButtonCell = "<TD align=\"left\" width=\"60\">";
inline constexpr T kButtonCell = "<TD align=\"left\">";
inline constexpr T kButtonNumberStart = "<FONT FACE=\"ARIAL\" SIZE=\"2\"><B>Buton ";
inline constexpr T kButtonNumberEnd = ":</B></FONT>";
inline constexpr T kCellEnd = "</TD>";
inline constexpr T kDescriptionCell = "<TD align=\"left\">";
inline constexpr T kDescriptionStart = "<FONT FACE=\"ARIAL\" SIZE=\"2\">";
inline constexpr T kDescriptionEnd = "</font>";
inline constexpr T kLegendRowEnd = "</TR>";

// What each of the applet's seven buttons does, buttons 1 to 7.
inline constexpr T kButtonDescriptions[] = {
    "&icirc;nceputul seriei de mut&atilde;ri",
    "efectueaza toate mut&atilde;rile &icirc;n sens invers p&acirc;n&atilde; la &icirc;nceput",
    "efectueaz&atilde; &icirc;n sens invers mutarea precedent&atilde;",
    "Opreste efectuarea sirului de mut&atilde;ri",
    "efectueaz&atilde; urm&atilde;toarea mutare",
    "efectueaza toate mut&atilde;rile p&acirc;n&atilde; la final",
    "Salt la pozitia final&atilde;",
};

// After the legend; no cell end stands between the inner table and its row.
inline constexpr T kLegendClosing[] = {"</TABLE>", "</TR>", "</TABLE>"};

// Around the copied move list, and around the red message in its place.
inline constexpr T kMoveListStart = "<BR><B><FONT face=\"ARIAL\" size=\"3\">";
inline constexpr T kMoveListEnd = "</FONT></B>";
inline constexpr T kErrorStart = "<BR><B><FONT face=\"ARIAL\" size=\"4\" color=\"#FF0000\">";
inline constexpr T kErrorEnd = "</font></B>";
inline constexpr T kPageClosing[] = {"</BODY>", "</HTML>"};

}  // namespace qaro::text

#endif  // QARO_SOLVER_CATALOGUE_H_
