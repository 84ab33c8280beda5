// Written by tests/fixtures/make_fixtures.py from its tables; edit those and run it.
// The program's fixed texts that the C++ tests look for, the headings of the
// phases and sub-steps, and the applet's order of the stickers, as the
// end-to-end fixtures expect them.
#ifndef QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_
#define QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_

#include <array>
#include <string>
#include <string_view>

namespace qaro::test {

// Pas 0 found two centres of one colour.
inline constexpr std::string_view kSameColourMessage =
    "Eroare PAS 0: exista doua fete care au aceeasi culoare";
// Pas 0 found stickers that make no cube.
inline constexpr std::string_view kNotACubeMessage =
    "Eroare PAS 0: Datele din fisierul de intrare nu reprezinta o permutare a cubului Rubik";
// III.b cannot twist the back corners.
inline constexpr std::string_view kCornerTwistMessage =
    "Colturile ultimei fete nu pot fi orientate. Singura optiune: <a href=\"desfa.htm\">desf&atilde; cubul</a>";
// III.c cannot place the back edges.
inline constexpr std::string_view kEdgePositionMessage =
    "Muchiile din fata final&atilde; nu pot fi pozitionate. Singura optiune: <a href=\"desfa.htm\">desf&atilde; cubul</a>";
// III.d cannot flip the back edges.
inline constexpr std::string_view kEdgeOrientationMessage =
    "Muchiile din ultima fat&atilde; nu pot fi orientate. Singura optiune: <a href=\"desfa.htm\">desf&atilde; cubul</a>";

// Pas 0 found two centres of one colour: the reason on standard error.
inline constexpr std::string_view kSameColourReason =
    "Eroare PAS 0: exista doua fete care au aceeasi culoare";
// Pas 0 found stickers that make no cube: the reason on standard error.
inline constexpr std::string_view kNotACubeReason =
    "Eroare PAS 0: Datele din fisierul de intrare nu reprezinta o permutare a cubului Rubik";
// III.b cannot twist the back corners: the reason on standard error.
inline constexpr std::string_view kCornerTwistReason =
    "Colturile ultimei fete nu pot fi orientate. Singura optiune: desf\303\243 cubul";
// III.c cannot place the back edges: the reason on standard error.
inline constexpr std::string_view kEdgePositionReason =
    "Muchiile din fata final\303\243 nu pot fi pozitionate. Singura optiune: desf\303\243 cubul";
// III.d cannot flip the back edges: the reason on standard error.
inline constexpr std::string_view kEdgeOrientationReason =
    "Muchiile din ultima fat\303\243 nu pot fi orientate. Singura optiune: desf\303\243 cubul";

// The word of the stop whose message is kSameColourMessage.
inline constexpr std::string_view kSameColourWord =
    "centre-la-fel";
// The word of the stop whose message is kNotACubeMessage.
inline constexpr std::string_view kNotACubeWord =
    "nu-e-cub";
// The word of the stop whose message is kCornerTwistMessage.
inline constexpr std::string_view kCornerTwistWord =
    "colt-rasucit";
// The word of the stop whose message is kEdgePositionMessage.
inline constexpr std::string_view kEdgePositionWord =
    "muchii-schimbate";
// The word of the stop whose message is kEdgeOrientationMessage.
inline constexpr std::string_view kEdgeOrientationWord =
    "muchie-intoarsa";
// What the stop whose message is kSameColourMessage means for a real cube.
inline constexpr std::string_view kSameColourMeaning =
    "Dou\304\203 centre au aceea\310\231i culoare: pe un cub adev\304\203rat cele \310\231ase centre au \310\231ase culori diferite.";
// What the stop whose message is kNotACubeMessage means for a real cube.
inline constexpr std::string_view kNotACubeMeaning =
    "Un p\304\203tr\304\203\310\233el nu poate fi acolo: o pies\304\203 are culori pe care nicio pies\304\203 a cubului nu le are, apare de dou\304\203 ori sau are culorile \303\256n ordine de oglind\304\203.";
// What the stop whose message is kCornerTwistMessage means for a real cube.
inline constexpr std::string_view kCornerTwistMeaning =
    "Un col\310\233 este r\304\203sucit: pe un cub adev\304\203rat asta se \303\256nt\303\242mpl\304\203 doar dac\304\203 un col\310\233 a fost scos \310\231i pus la loc rotit.";
// What the stop whose message is kEdgePositionMessage means for a real cube.
inline constexpr std::string_view kEdgePositionMeaning =
    "Dou\304\203 piese sunt schimbate \303\256ntre ele: pe un cub adev\304\203rat asta se \303\256nt\303\242mpl\304\203 doar dac\304\203 piesele au fost scoase \310\231i puse invers.";
// What the stop whose message is kEdgeOrientationMessage means for a real cube.
inline constexpr std::string_view kEdgeOrientationMeaning =
    "O muchie este \303\256ntoars\304\203: pe un cub adev\304\203rat asta se \303\256nt\303\242mpl\304\203 doar dac\304\203 muchia a fost scoas\304\203 \310\231i pus\304\203 la loc invers.";

// The report's head, up to the start picture.
inline constexpr std::string_view kReportHead =
    "Rezolvarea cubului RUBIK, generata de QARO 1.05\r\n"
    "\r\n"
    "Starea initiala:\r\n";
// The Pas 0 line after the start picture.
inline constexpr std::string_view kAfterStartPicture =
    "\r\nPasul O: Verificarea grosiera\r\n";
// The phase I heading that follows when Pas 0 passes.
inline constexpr std::string_view kPhaseOneHeading =
    "Pasul I: Prima fata(fata dinspre noi)\r\n";
// The word of the error exit.
inline constexpr std::string_view kErrorWord =
    "Eroare";
// The end of the report on the error exit.
inline constexpr std::string_view kReportError =
    "\r\nEroare\r\n";
// The console on the error exit.
inline constexpr std::string_view kConsoleError =
    "Eroare\r\n";
// The one heading that continues the line of the turns before it.
inline constexpr std::string_view kHeadingAfterTurns =
    " I.c: Piesa din FR";
// The heading line under which the corner twist stops.
inline constexpr std::string_view kCornerTwistHeading =
    " III.b: Orientarea colturilor\r\n";
// The heading line under which the edge placing stops.
inline constexpr std::string_view kEdgePlaceHeading =
    " III.c: Fixarea \"muchiilor\"\r\n";
// The last check of the edge flips turns the pair at RB and UB over.
inline constexpr std::string_view kLastFlipMoves =
    "B B L R' U L' R B B L R' U L' R L' R L' R F L R' D D L' R F L R' L R' B' B'";

// A report line of phase I.
inline constexpr std::string_view kInFrontSlice =
    "Se gaseste in felia din fata";
// A report line of phase I.
inline constexpr std::string_view kInMiddleSlice =
    "Se gaseste in felia din mijloc (FB) ";
// A report line of phase I.
inline constexpr std::string_view kInBackSlice =
    "Se gaseste in felia din spate";
// A report line of phase I.
inline constexpr std::string_view kToFrontRight =
    "O pozitionam in FR : ";
// A report line of phase I.
inline constexpr std::string_view kToBackRight =
    "O pozitionam in BR : ";
// A report line of phase I.
inline constexpr std::string_view kFrontRightFacingR =
    "Culoarea F este in R. Aducem piesa in FU cu: ";
// A report line of phase I.
inline constexpr std::string_view kBackRightFacingB =
    "Are culoarea F in B . O aducem in FU cu: ";
// A report line of phase I.
inline constexpr std::string_view kBackRightFacingR =
    "Are culoarea F in R. O aducem in FU cu: ";
// A report line of phase I.
inline constexpr std::string_view kDownRightToUpRight =
    "O aducem din RD in RU : ";
// A report line of phase I.
inline constexpr std::string_view kUpRightFacingU =
    "Are Culoarea F in U. O aducem in FU cu:";
// A report line of phase I.
inline constexpr std::string_view kLeftFrontInLeft =
    "Piesa se gaseste in L";
// A report line of phase I.
inline constexpr std::string_view kLeftToLeftFront =
    "O aducem in FL cu: ";
// A report line of phase I.
inline constexpr std::string_view kTurnedOver =
    "Ii schimbam orientarea cu: ";
// A report line of phase I.
inline constexpr std::string_view kRightFrontFacingR =
    "Piesa are culoarea F in R. O aducem cu culoarea in F cu: ";
// A report line of phase I.
inline constexpr std::string_view kCornerToLeftUpFront =
    "Aducem Piesa in FLU cu: ";
// A report line of phase I.
inline constexpr std::string_view kCornerToRightDownFront =
    "Aducem Piesa in FRD cu: ";

// The heading of phase I.
inline constexpr std::string_view kHeadingI =
    "Pasul I: Prima fata(fata dinspre noi)";
// The heading of sub-step I.a.
inline constexpr std::string_view kHeadingIa =
    " I.a: Piesa din FU";
// The heading of sub-step I.b.
inline constexpr std::string_view kHeadingIb =
    " I.b: Piesa din FL";
// The heading of sub-step I.c.
inline constexpr std::string_view kHeadingIc =
    " I.c: Piesa din FR";
// The heading of sub-step I.d.
inline constexpr std::string_view kHeadingId =
    " I.d: Piesa din FJ";
// The heading of sub-step I.e.
inline constexpr std::string_view kHeadingIe =
    " I.e: Piesa din FLU";
// The heading of sub-step I.f.
inline constexpr std::string_view kHeadingIf =
    " I.f: Piesa din FRU";
// The heading of sub-step I.g.
inline constexpr std::string_view kHeadingIg =
    " I.g: Piesa din FLD";
// The heading of sub-step I.h.
inline constexpr std::string_view kHeadingIh =
    " I.h: Piesa din FRD";
// The heading of phase II.
inline constexpr std::string_view kHeadingII =
    "Pasul II:Piesele din felia din mijloc";
// The heading of sub-step II.a.
inline constexpr std::string_view kHeadingIIa =
    " II.a: Piesa din LU :";
// The heading of sub-step II.b.
inline constexpr std::string_view kHeadingIIb =
    " II.b: Piesa din LD :";
// The heading of sub-step II.c.
inline constexpr std::string_view kHeadingIIc =
    " II.c: Piesa din RU :";
// The heading of sub-step II.d.
inline constexpr std::string_view kHeadingIId =
    " II.d: Piesa din RD :";
// The heading of phase III.
inline constexpr std::string_view kHeadingIII =
    " III: Ultima Felie (partea cea mai grea)";
// The heading of sub-step III.a.
inline constexpr std::string_view kHeadingIIIa =
    " III.a: Pozitionarea colturilor";
// The heading of sub-step III.b.
inline constexpr std::string_view kHeadingIIIb =
    " III.b: Orientarea colturilor";
// The heading of sub-step III.c.
inline constexpr std::string_view kHeadingIIIc =
    " III.c: Fixarea \"muchiilor\"";
// The heading of sub-step III.d.
inline constexpr std::string_view kHeadingIIId =
    " III.d: Orientarea muchiilor din ultima felie";

// The sub-steps by the names the page lists, in the order of a run.
inline constexpr std::array<std::string_view, 18> kSubStepNames = {
    "Pas 0.1",
    "Pas 0.2",
    "I.a",
    "I.b",
    "I.c",
    "I.d",
    "I.e",
    "I.f",
    "I.g",
    "I.h",
    "II.a",
    "II.b",
    "II.c",
    "II.d",
    "III.a",
    "III.b",
    "III.c",
    "III.d",
};

// Every fixed text of the report, each as it stands in its line: one that
// ends its line with its line end.
inline constexpr auto kReportSentences = std::to_array<std::string_view>({
    "Rezolvarea cubului RUBIK, generata de QARO 1.05",
    "Starea initiala:",
    "Pasul O: Verificarea grosiera",
    "Eroare",
    "Pasul I: Prima fata(fata dinspre noi)",
    " I.a: Piesa din FU",
    " I.b: Piesa din FL",
    " I.c: Piesa din FR",
    " I.d: Piesa din FJ",
    " I.e: Piesa din FLU",
    " I.f: Piesa din FRU",
    " I.g: Piesa din FLD",
    " I.h: Piesa din FRD",
    "Pasul II:Piesele din felia din mijloc",
    " II.a: Piesa din LU :",
    " II.b: Piesa din LD :",
    " II.c: Piesa din RU :",
    " II.d: Piesa din RD :",
    " III: Ultima Felie (partea cea mai grea)",
    " III.a: Pozitionarea colturilor",
    " III.b: Orientarea colturilor",
    " III.c: Fixarea \"muchiilor\"",
    " III.d: Orientarea muchiilor din ultima felie",
    "Se gaseste in felia din fata\r\n",
    "Se gaseste in felia din spate\r\n",
    "Piesa FU este pozitionata corect.\r\n",
    "Piesa se gaseste in L\r\n",
    "Piesa se gaseste in R\r\n",
    "Piesa LF este pozitionata corect.\r\n",
    "Piesa este orientata corect\r\n",
    "Se gaseste in felia din mijloc (FB) ",
    "O pozitionam in FR : ",
    "Culoarea F este in F. Aducem piesa in FU cu: ",
    "Culoarea F este in R. Aducem piesa in FU cu: ",
    "O aducem din LD in LU : ",
    "O aducem din RD in RU : ",
    "Are Culoarea F in U. O aducem in FU cu:",
    "Are Culoarea F in L. O aducem in FU cu:",
    "Are Culoarea F in R. O aducem in FU cu: ",
    "O pozitionam in BR : ",
    "Are culoarea F in R. O aducem in FU cu: ",
    "Are culoarea F in B . O aducem in FU cu: ",
    "O aducem in FL cu: ",
    "O aducem in LF cu: ",
    "Piesa se gaseste in P. O aducem in FJ cu: ",
    "Piesa se gaseste in FJ. O aducem in FL cu: ",
    "Ii schimbam orientarea cu: ",
    "Piesa se gaseste in P. O aducem in FR cu: ",
    "Piesa se gaseste in R. O aducem in FR cu: ",
    "Piesa se gaseste in L. O aducem in FR cu: ",
    "Piesa se gaseste in FJ. O aducem in FR cu: ",
    "Piesa are culoarea F in R. O aducem cu culoarea in F cu: ",
    "Piesa se afla in felia D. O aducem in FD cu: ",
    "Piesa se afla in felia P. O aducem in FD cu: ",
    "Piesa se afla in felia U. O aducem in FD cu: ",
    "Aducem Piesa in FLU cu: ",
    "Aducem Piesa in FRU cu: ",
    "Aducem Piesa in FLD cu: ",
    "Aducem Piesa in FRD cu: ",
});

// The page's first line.
inline constexpr std::string_view kPageStart =
    "<HTML>\r\n";
// The opening of the pos value.
inline constexpr std::string_view kPosValueStart =
    "<PARAM NAME=\"pos\" VALUE=\"";
// The opening of the move value.
inline constexpr std::string_view kMoveValueStart =
    "<PARAM NAME=\"move\" VALUE=\"";
// The lines before the move list of a finished page.
inline constexpr std::string_view kMoveListStart =
    "<BR><B><FONT face=\"ARIAL\" size=\"3\">\r\n";
// The lines after the move list.
inline constexpr std::string_view kMoveListEnd =
    "</FONT></B>\r\n</BODY>\r\n</HTML>\r\n";
// Before the red message of the error exit.
inline constexpr std::string_view kRedLineStart =
    "<BR><B><FONT face=\"ARIAL\" size=\"4\" color=\"#FF0000\">";
// After the red message.
inline constexpr std::string_view kRedLineEnd =
    "</font></B></BODY>\r\n</HTML>\r\n";

// Standard error of a run that waits for another run in its folder.
inline constexpr std::string_view kWaitNotice =
    "Astept ca alta rulare din acest folder sa se termine...\r\n";

// The console line of a run refused because name is the same file as same_as.
inline std::string SameFileLine(std::string_view name, std::string_view same_as) {
  return "Fisierul \""
         + std::string(name)
         + "\" este acelasi cu fisierul \""
         + std::string(same_as)
         + "\"; nu a fost scris nimic\r\n";
}

// The console line of a file operation (its Romanian past participle) that failed.
inline std::string FileFailureLine(std::string_view name, std::string_view action, int error_number) {
  return "Fisierul \""
         + std::string(name)
         + "\" nu a putut fi "
         + std::string(action)
         + " (numarul erorii: "
         + std::to_string(error_number)
         + ")\r\n";
}

// The name of standard output in a failure line.
inline constexpr std::string_view kStandardOutputName =
    "<iesirea standard>";

// The name of standard error in a refusal line.
inline constexpr std::string_view kStandardErrorName =
    "<iesirea de erori>";

// What qaro-net --help writes.
inline constexpr std::string_view kQaroNetUsage =
    "Folosire: qaro-net [--culori LITERE] [-o FISIER] \"AMESTECARE\"\r\n"
    "     sau: qaro-net [--culori LITERE] [-o FISIER] --facelets SIR\r\n"
    "     sau: qaro-net [--culori LITERE] [-o FISIER] --scramble-file FISIER\r\n"
    "     sau: qaro-net [-o FISIER] --text FISIER\r\n"
    "\r\n"
    "Face desfasurata cubului pe care o citeste qaro (noua linii de cate\r\n"
    "douasprezece caractere, terminate cu CR LF) si o scrie pe ecran sau, cu\r\n"
    "-o, in fisierul dat (de exemplu -o CUBE_IN.TXT).\r\n"
    "\r\n"
    "  AMESTECARE       mutari pornind de la cubul rezolvat: F B R L U D; Fw sau\r\n"
    "                   f pentru doua straturi; M E S pentru feliile din mijloc;\r\n"
    "                   x y z pentru tot cubul; ' _ - pentru sens invers si 2\r\n"
    "                   pentru doua, de exemplu \"R U R' U'\"\r\n"
    "  --facelets SIR   54 de litere U R F D L B, ca la rezolvitorii in doua faze:\r\n"
    "                   U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 B1..B9\r\n"
    "  --scramble-file FISIER\r\n"
    "                   amestecarea citita din fisier (- pentru intrarea\r\n"
    "                   standard); capetele de linie si tab-urile despart mutari\r\n"
    "  --text FISIER    o desfasurata cu orice capete de linie (LF, CR, CR LF)\r\n"
    "  --culori LITERE  culorile fetelor U R F D L B (implicit ARVGPB)\r\n"
    "  -o FISIER        scrie in fisier in loc de ecran\r\n"
    "  -h, --help       acest text\r\n";

// The reason a scramble is refused: its move that cannot be read and the move's place, counted in moves from 1.
inline std::string UnknownMoveMessage(std::string_view move, int place) {
  return "Mutare necunoscuta \""
         + std::string(move)
         + "\" la mutarea "
         + std::to_string(place)
         + " (mutarile sunt F B R L U D; Fw sau f pentru doua straturi; M E S pentru feliile din mijloc; x y z pentru tot cubul; ' _ - pentru sens invers si 2 pentru doua)";
}

// One group of the applet order: the letter of the face shown and its nine
// positions.
struct AppletGroup {
  char facet;
  std::array<std::string_view, 9> positions;
};

// The groups in the applet's order.
inline constexpr std::array<AppletGroup, 6> kAppletOrder = {{
    {'B', {"LUB", "UB", "RUB", "LB", "B", "RB", "LDB", "DB", "RDB"}},
    {'F', {"LDF", "DF", "RDF", "LF", "F", "RF", "LUF", "UF", "RUF"}},
    {'U', {"LUF", "UF", "RUF", "LU", "U", "RU", "LUB", "UB", "RUB"}},
    {'R', {"RUF", "RF", "RDF", "RU", "R", "RD", "RUB", "RB", "RDB"}},
    {'D', {"RDF", "DF", "LDF", "RD", "D", "LD", "RDB", "DB", "LDB"}},
    {'L', {"LUF", "LU", "LUB", "LF", "L", "LB", "LDF", "LD", "LDB"}},
}};

// The colour letters whose codes are a to f, in that order; any other byte has the code g.
inline constexpr std::string_view kCodedColours =
    "VBRAPG";

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_OUTPUT_TEXTS_H_
