// The fixed texts of the manual pages qaro.1 and qaro-net.1 beyond what
// --help says: the synopsis, the description and the options come from the
// usage texts themselves (console.h, qaro_net.h), so that a manual page and
// --help cannot say different things. Places {n} take the folder where the
// tutor page and the example are installed (fill.h).
#ifndef QARO_TEXT_MANUAL_H_
#define QARO_TEXT_MANUAL_H_

#include <string_view>

namespace qaro::text {

// The headings of a manual page, in the order they stand.
inline constexpr std::string_view kManName = "NUME";
inline constexpr std::string_view kManSynopsis = "SINOPSIS";
inline constexpr std::string_view kManDescription = "DESCRIERE";
inline constexpr std::string_view kManOptions = "OPTIUNI";
inline constexpr std::string_view kManFiles = "FISIERE";
inline constexpr std::string_view kManExitStatus = "STARE DE IESIRE";
inline constexpr std::string_view kManExamples = "EXEMPLE";
inline constexpr std::string_view kManSeeAlso = "VEZI SI";
// The section's name in the page's head.
inline constexpr std::string_view kManSection = "Comenzi";

// A term and what it means: a file, an exit code, a command.
struct ManEntry {
  std::string_view term;
  std::string_view meaning;
};

// What each program is, in a line.
inline constexpr std::string_view kQaroSummary =
    "rezolva un cub Rubik amestecat si explica solutia pas cu pas";
inline constexpr std::string_view kQaroNetSummary =
    "face desfasurata cubului pe care o citeste qaro";

// {1} the folder of the installed data, such as /usr/share/qaro.
inline constexpr ManEntry kQaroFiles[] = {
    {"CUBE_IN.TXT", "cubul de rezolvat, citit din folderul curent"},
    {"Rezolv.txt", "explicatia solutiei, pas cu pas"},
    {"Rezolv.htm", "pagina de redare a solutiei"},
    {"QARO.TMP", "lista mutarilor"},
    {"{1}/viewer/index.html",
     "pagina tutorelui: rezolva si reda un cub in browser, fara retea"},
    {"{1}/examples/CUBE_IN.TXT", "un cub de incercat"},
};
inline constexpr ManEntry kQaroNetFiles[] = {
    {"CUBE_IN.TXT", "fisierul pe care il citeste qaro, de obicei numele dat cu -o"},
};

inline constexpr ManEntry kQaroExitStatus[] = {
    {"0", "o rulare normala, si cand cubul nu poate fi rezolvat (\"Eroare\")"},
    {"1", "o operatie cu un fisier a esuat sau rularea a fost refuzata"},
    {"2", "un argument necunoscut"},
};
inline constexpr ManEntry kQaroNetExitStatus[] = {
    {"0", "desfasurata a fost scrisa, si cand qaro se va opri la ea"},
    {"1", "o operatie cu un fisier a esuat"},
    {"2", "un argument, o mutare, o litera sau o linie gresita"},
};

// {1} the folder of the installed data.
inline constexpr ManEntry kQaroExamples[] = {
    {"Rezolva cubul de proba intr-un folder nou:",
     "mkdir proba && cd proba\ncp {1}/examples/CUBE_IN.TXT .\nqaro && less Rezolv.txt"},
    {"Rezolva un cub amestecat cu mutarile date:",
     "qaro-net \"R U R' U' F2 D\" -o CUBE_IN.TXT\nqaro"},
};
inline constexpr ManEntry kQaroNetExamples[] = {
    {"Desfasurata unui cub amestecat, pentru qaro:", "qaro-net \"R U R' U' F2 D\" -o CUBE_IN.TXT"},
    {"O amestecare citita de la intrarea standard:",
     "echo \"R U2 F'\" | qaro-net --scramble-file - -o CUBE_IN.TXT"},
    {"O desfasurata scrisa de mana, cu capete de linie LF:",
     "qaro-net --text desen.txt -o CUBE_IN.TXT"},
};

// The other program's name and section.
inline constexpr ManEntry kQaroSeeAlso[] = {{"qaro-net", "1"}};
inline constexpr ManEntry kQaroNetSeeAlso[] = {{"qaro", "1"}};

// The writer of the manual pages, called with the wrong arguments.
inline constexpr std::string_view kManualWriterUsage =
    "Folosire: qaro-manual FOLDER_PAGINI FOLDER_DATE\n";

}  // namespace qaro::text

#endif  // QARO_TEXT_MANUAL_H_
