// Why a run stops before the cube is solved: the message that the page
// shows in red in place of the move list, and that the run's diagnosis
// repeats on standard error.
#ifndef QARO_TEXT_STOPS_H_
#define QARO_TEXT_STOPS_H_

#include <string_view>

namespace qaro::text {

// The solver's error messages, written into the page in red.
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

}  // namespace qaro::text

#endif  // QARO_TEXT_STOPS_H_
