// The fixed texts that qaro writes to the console and to standard error
// around a run: its usage, a refused argument, a failed file operation, two
// names of one file, the notice of a run that waits for another, and the
// hints on the input's form. Places {n} take names and numbers (fill.h).
#ifndef QARO_TEXT_CONSOLE_H_
#define QARO_TEXT_CONSOLE_H_

#include <string_view>

namespace qaro::text {

// qaro --help: {1} the input file, {2} the report, {3} the page, {4} the log.
inline constexpr std::string_view kQaroUsage =
    "Folosire: qaro [-h | --help | --version]\r\n"
    "\r\n"
    "Fara argumente, qaro citeste cubul din fisierul {1} din folderul curent,\r\n"
    "il rezolva si scrie tot acolo {2} (explicatia pas cu pas), {3}\r\n"
    "(pagina de redare) si {4} (lista mutarilor). Pe ecran nu scrie nimic\r\n"
    "cand totul merge bine, sau \"Eroare\" cand cubul nu poate fi rezolvat;\r\n"
    "motivul si indiciile apar la iesirea de erori.\r\n"
    "\r\n"
    "{1} are noua linii de cate douasprezece caractere, fiecare\r\n"
    "terminata cu CR LF, cu literele culorilor V, B, R, A, P, G. Programul\r\n"
    "qaro-net il face dintr-o amestecare: qaro-net \"R U R' U'\" -o {1}\r\n"
    "\r\n"
    "Pagina {3} se deschide in vizualizator: share/qaro/viewer/index.html\r\n"
    "in folderul de instalare, sau viewer/index.html in sursele programului.\r\n"
    "\r\n"
    "  -h, --help   acest text\r\n"
    "  --version    versiunea programului\r\n";

// An argument qaro does not know, {1}, with its line end.
inline constexpr std::string_view kQaroRefusedArgument =
    "Argument necunoscut: \"{1}\". Folositi qaro --help.\r\n";

// A failed file operation: {1} the file, {2} what could not be done to it,
// {3} the system's error number. The line never holds the word the solver
// writes for an impossible cube.
inline constexpr std::string_view kFileFailed =
    "Fisierul \"{1}\" nu a putut fi {2} (numarul erorii: {3})";
// What could not be done, one word per file operation.
inline constexpr std::string_view kFileOpened = "deschis";
inline constexpr std::string_view kFileCreated = "creat";
inline constexpr std::string_view kFileRead = "citit";
inline constexpr std::string_view kFileWritten = "scris";
inline constexpr std::string_view kFileClosed = "inchis";
inline constexpr std::string_view kFileReplaced = "inlocuit";

// How a message names standard input, standard output and standard error,
// which have no file name.
inline constexpr std::string_view kStandardInputName = "<intrarea standard>";
inline constexpr std::string_view kStandardOutputName = "<iesirea standard>";
inline constexpr std::string_view kStandardErrorName = "<iesirea de erori>";

// Two names of the run, {1} and the earlier {2}, are one file.
inline constexpr std::string_view kSharedFile =
    "Fisierul \"{1}\" este acelasi cu fisierul \"{2}\"; nu a fost scris nimic";

// Said once by a run that waits for another run in its folder, line end included.
inline constexpr std::string_view kWaitNotice =
    "Astept ca alta rulare din acest folder sa se termine...\r\n";

// The hints on the input's form; {1} is the input file's name.
inline constexpr std::string_view kHintLoneLf =
    "Indiciu: liniile din {1} se termina doar cu LF, dar fiecare trebuie sa se "
    "termine cu CR LF. Corectati cu: sed -i 's/\\r*$/\\r/' {1}";
inline constexpr std::string_view kHintByteOrderMark =
    "Indiciu: {1} incepe cu marcajul UTF-8 (BOM), care ocupa primele celule. "
    "Salvati fisierul fara BOM sau corectati cu: qaro-net --text {1} -o {1}";
// {2} the line's number, {3} its length.
inline constexpr std::string_view kHintShortLine =
    "Indiciu: linia {2} din {1} are doar {3} caractere, iar citirea ia douasprezece din "
    "fiecare linie. Completati celulele din afara fetelor, de exemplu cu puncte.";
// {2} the number of lines.
inline constexpr std::string_view kHintFewLines =
    "Indiciu: {1} are doar {2} linii, iar desfasurata cubului are noua. Un fisier complet "
    "se face cu: qaro-net \"R U R' U'\" -o {1}";

}  // namespace qaro::text

#endif  // QARO_TEXT_CONSOLE_H_
