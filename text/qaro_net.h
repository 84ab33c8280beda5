// The fixed texts of qaro-net and of the net maker behind it, which the
// tutor page also shows when a scramble or a typed net is refused: the usage,
// the refused arguments, and the reasons a source gives no net. Places {n}
// take names and numbers (fill.h).
#ifndef QARO_TEXT_QARO_NET_H_
#define QARO_TEXT_QARO_NET_H_

#include <string_view>

namespace qaro::text {

// qaro-net --help.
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

// A refusal of the arguments: {1} is one of the reasons below.
inline constexpr std::string_view kQaroNetRefusal = "{1}. Folositi qaro-net --help.";
inline constexpr std::string_view kOneCubeOnly =
    "Se da un singur cub: o amestecare, --scramble-file, --facelets sau --text";
// {1} the option.
inline constexpr std::string_view kOptionWantsValue = "Optiunea {1} cere o valoare";
inline constexpr std::string_view kEmptyOutputName = "Optiunea -o cere un nume de fisier";
// {1} the argument.
inline constexpr std::string_view kUnknownArgument = "Argument necunoscut: \"{1}\"";
inline constexpr std::string_view kNoCube =
    "Lipseste cubul: dati o amestecare, --facelets SIR sau --text FISIER";
inline constexpr std::string_view kLettersWithText = "Optiunea --culori nu se foloseste cu --text";
// {1} the file, {2} the largest size read.
inline constexpr std::string_view kTextTooLarge =
    "Fisierul \"{1}\" are peste {2} octeti; nu este o desfasurata";
inline constexpr std::string_view kScrambleTooLarge =
    "Fisierul \"{1}\" are peste {2} octeti; nu este o amestecare";

// A scramble of blanks alone, {1} as typed: asked for no net at all.
inline constexpr std::string_view kBlankScramble =
    "Amestecarea \"{1}\" nu are nicio mutare; pentru cubul rezolvat dati amestecarea goala \"\"";
// A scramble file, {1}, that is empty or holds blanks and line ends alone.
inline constexpr std::string_view kEmptyScrambleFile =
    "Fisierul \"{1}\" nu are nicio mutare; nu este o amestecare";
// Said beside the net of the empty scramble "", line end included.
inline constexpr std::string_view kSolvedCubeNotice =
    "Amestecarea este goala: desfasurata este cea a cubului rezolvat\r\n";

// A scramble's move that is none of the known ones: {1} the move, {2} its
// place, counted in moves from 1.
inline constexpr std::string_view kUnknownTurn =
    "Mutare necunoscuta \"{1}\" la mutarea {2} (mutarile sunt F B R L U D; Fw sau f pentru doua "
    "straturi; M E S pentru feliile din mijloc; x y z pentru tot cubul; ' _ - pentru sens "
    "invers si 2 pentru doua)";

// A facelet string: {1} its length.
inline constexpr std::string_view kFaceletCount =
    "Sirul de fete are {1} litere; trebuie sa aiba 54 (U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 "
    "B1..B9)";
// {1} the letter, {2} its position.
inline constexpr std::string_view kUnknownFaceLetter =
    "Litera necunoscuta \"{1}\" la pozitia {2} (literele sunt U, R, F, D, L, B)";
// {1} the position, {2} the face, {3} the letter found there.
inline constexpr std::string_view kWrongCentre =
    "La pozitia {1}, centrul fetei {2}, trebuie sa stea {2}, nu {3}";
// {1} the letter, {2} how often it stands.
inline constexpr std::string_view kLetterCount =
    "Litera {1} apare de {2} ori; fiecare litera trebuie sa apara de 9 ori";

// The face colours: {1} the letters given, {2} their number.
inline constexpr std::string_view kColourCount =
    "Culorile \"{1}\" au {2} litere; trebuie sase, pentru fetele U, R, F, D, L, B";
// {1} the letter, {2} its position.
inline constexpr std::string_view kUnknownColour =
    "Culoarea necunoscuta \"{1}\" la pozitia {2} (culorile sunt V, B, R, A, P, G)";
// {1} the letter, {2} and {3} the positions where it stands.
inline constexpr std::string_view kColourTwice = "Culoarea {1} apare de doua ori (pozitiile {2} si {3})";

// Said of a net that qaro will stop on, before the meaning of the stop: {1}
// the reason qaro will give.
inline constexpr std::string_view kStopForeseen =
    "Atentie: qaro se va opri la acest cub cu \"Eroare\" si motivul: {1}";

// A net text saved two bytes to a character.
inline constexpr std::string_view kUtf16Text =
    "Textul este scris in UTF-16, cu doi octeti de caracter; salvati-l ca text simplu "
    "(ASCII sau UTF-8)";
// A net text: {1} its number of lines.
inline constexpr std::string_view kTooFewLines =
    "Textul are doar {1} linii; desfasurata cubului are noua linii de cate douasprezece "
    "caractere";
// {1} the line's number.
inline constexpr std::string_view kLineTooMany =
    "Linia {1} este in plus; desfasurata cubului are noua linii";
// {1} the line's number, {2} its length.
inline constexpr std::string_view kLineTooShort =
    "Linia {1} are doar {2} caractere; fiecare linie are douasprezece";
inline constexpr std::string_view kLineTooLong =
    "Linia {1} are {2} caractere; fiecare linie are douasprezece";
// {1} the line's number, {2} the column, {3} the character.
inline constexpr std::string_view kNotAColour =
    "Linia {1}, coloana {2}: \"{3}\" nu este o culoare (V, B, R, A, P, G)";

}  // namespace qaro::text

#endif  // QARO_TEXT_QARO_NET_H_
