// The vocabulary of stops: the ways a run can end before the cube is solved,
// and for each its words. The message stands in red in the page in place of
// the move list, and the run's diagnosis repeats it on standard error; the
// word names the stop to the tutor page, which shows the meaning: what the
// stop says about a real cube in the hands of the person who entered it.
#ifndef QARO_TEXT_STOPS_H_
#define QARO_TEXT_STOPS_H_

#include <iterator>
#include <string_view>

namespace qaro {

// Why a run stopped; kNone when it did not.
enum class Stop {
  kNone,
  kSameCentres,      // Pas 0: two centres show one colour
  kNotACube,         // Pas 0: a piece no cube has, twice, or mirrored
  kCornerTwist,      // III.b: the back corners cannot all be twisted home
  kEdgePosition,     // III.c: the back edges cannot all be placed
  kEdgeOrientation,  // III.d: the back edges cannot all be flipped
};

namespace text {

// The words of one stop. The message is ASCII with HTML entities, as the
// page has always carried it; the meaning is UTF-8, for the tutor page.
struct StopTexts {
  std::string_view word;
  std::string_view message;
  std::string_view meaning;
};

// By Stop, in the order of the enum.
inline constexpr StopTexts kStopTexts[] = {
    {"", "", ""},
    {"centre-la-fel",
     "Eroare PAS 0: exista doua fete care au aceeasi culoare",
     "Două centre au aceeași culoare: pe un cub adevărat cele șase centre au șase culori "
     "diferite."},
    {"nu-e-cub",
     "Eroare PAS 0: Datele din fisierul de intrare nu reprezinta o permutare a cubului Rubik",
     "Un pătrățel nu poate fi acolo: o piesă are culori pe care nicio piesă a cubului nu le "
     "are, apare de două ori sau are culorile în ordine de oglindă."},
    {"colt-rasucit",
     "Colturile ultimei fete nu pot fi orientate. Singura optiune: "
     "<a href=\"desfa.htm\">desf&atilde; cubul</a>",
     "Un colț este răsucit: pe un cub adevărat asta se întâmplă doar dacă un colț a fost scos "
     "și pus la loc rotit."},
    {"muchii-schimbate",
     "Muchiile din fata final&atilde; nu pot fi pozitionate. Singura optiune: "
     "<a href=\"desfa.htm\">desf&atilde; cubul</a>",
     "Două piese sunt schimbate între ele: pe un cub adevărat asta se întâmplă doar dacă "
     "piesele au fost scoase și puse invers."},
    {"muchie-intoarsa",
     "Muchiile din ultima fat&atilde; nu pot fi orientate. Singura optiune: "
     "<a href=\"desfa.htm\">desf&atilde; cubul</a>",
     "O muchie este întoarsă: pe un cub adevărat asta se întâmplă doar dacă muchia a fost "
     "scoasă și pusă la loc invers."},
};
static_assert(std::size(kStopTexts) == static_cast<int>(Stop::kEdgeOrientation) + 1,
              "one row of words per stop");

// The words of stop.
constexpr const StopTexts& TextsOf(Stop stop) { return kStopTexts[static_cast<int>(stop)]; }

}  // namespace text

}  // namespace qaro

#endif  // QARO_TEXT_STOPS_H_
