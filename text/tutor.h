// The words the tutor page says about a cube that the program itself never
// writes: the name of each colour (for how to hold the cube) and what is
// wrong with each kind of impossible piece. UTF-8, for the page alone.
#ifndef QARO_TEXT_TUTOR_H_
#define QARO_TEXT_TUTOR_H_

#include <string_view>

namespace qaro::text {

// The colour of each applet code, a to g, as a person names it.
struct ColourWord {
  char code;
  std::string_view word;
};
inline constexpr ColourWord kColourWords[] = {
    {'a', "verde"}, {'b', "albastru"},   {'c', "roșu"}, {'d', "alb"},
    {'e', "portocaliu"}, {'f', "galben"}, {'g', "gri"},
};

// Each kind of impossible piece, in the order of ImpossiblePiece::Kind
// (unknown colours, twice, mirrored): the word that names it to the page
// and what a painted piece of that kind has wrong, after "Piesa din UF ".
struct PieceWords {
  std::string_view kind;
  std::string_view words;
};
inline constexpr PieceWords kPieceWords[] = {
    {"necunoscuta", "are culori pe care nicio piesă a cubului nu le are"},
    {"dubla", "are aceleași culori ca altă piesă (una dintre ele e greșită)"},
    {"oglinda", "are culorile în ordine de oglindă: pe un cub adevărat nu se poate"},
};

}  // namespace qaro::text

#endif  // QARO_TEXT_TUTOR_H_
