// The cube as the page draws and turns it, taken from the core so that the
// page keeps no turn rules and no sticker order of its own: which sticker of
// a page's pos value is which facet, each applet token's layer and the place
// each sticker goes, and the stickers after a run of tokens.
#ifndef QARO_PAGE_ANSWERS_TURN_ANSWERS_H_
#define QARO_PAGE_ANSWERS_TURN_ANSWERS_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cube/turn.h"
#include "net/net_layout.h"

namespace qaro {

// The 54 stickers in the order of a pos value: sticker n (from 1) is the
// net cell that shows it and its facet.
const std::array<LayoutCell, 54>& AppletStickers();

// What the animation of one turn needs: the turned layer is the cubies whose
// coordinate on axis is layer; sense is +1 when the layer turns from the
// next axis towards the one after it (y to z for x, z to x for y, x to y for
// z), -1 the other way; to[n] is the pos index where sticker n ends.
struct TurnMotion {
  int axis;
  int layer;
  int sense;
  std::array<int, 54> to;
};

// The motion of a turn, worked out by turning a cube whose stickers all differ.
const TurnMotion& MotionOf(Turn turn);

// The turn of an applet token ("F1", "F3"), if it is one.
std::optional<Turn> AppletTurnNamed(std::string_view token);

// The 54 codes of a pos value after the applet tokens of moves (a move
// value: two bytes each); nullopt when codes is not 54 bytes long or moves
// holds a token that is none.
std::optional<std::string> CodesAfter(std::string_view codes, std::string_view moves);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_TURN_ANSWERS_H_
