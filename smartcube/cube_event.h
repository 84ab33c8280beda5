// What a smart cube says in one notification, whatever its make: the turns
// it reports (face, signed quarter turns, time), its whole state where it
// sends one, its battery where it tells it, or why the bytes say nothing a
// cube could mean. Each make's decoder fills one of these; the page follows
// the cube only through them.
#ifndef QARO_SMARTCUBE_CUBE_EVENT_H_
#define QARO_SMARTCUBE_CUBE_EVENT_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cube/cube.h"

namespace qaro::smart {

// The faces in the order of a two-phase solver's facelet string, named by
// the cube's own frame: the face whose centre is that face's colour when the
// cube stands as its maker numbers it.
enum class Face : std::uint8_t { kU, kR, kF, kD, kL, kB };

// The face letters in the order of Face.
inline constexpr std::string_view kFaceLetters = "URFDLB";

// One turn of a face: quarters is +1 clockwise as seen from outside the
// face, -1 counter-clockwise, +2 or -2 a half turn; time in milliseconds on
// the cube's clock, or -1 when the cube tells none.
struct FaceTurn {
  Face face;
  int quarters;
  int time_ms;
};

// Why a notification says nothing: kShort when it ends before its form
// does, kFrame when its framing bytes are not the make's, kChecksum when its
// sum disagrees, kNoise when its values are none a cube can send (a wrong
// key decodes to such noise), kAddress when the address it is to be
// decoded with is no MAC address.
enum class Fault : std::uint8_t { kNone, kShort, kFrame, kChecksum, kNoise, kAddress };

struct CubeEvent {
  std::vector<FaceTurn> turns;
  // The whole cube in the cube's own frame and the default colour letters
  // (net/net_maker.h), where the notification carries it.
  std::optional<CubeState> state;
  // Per cent, or -1 when not told.
  int battery = -1;
  Fault fault = Fault::kNone;
};

// An event that says nothing, for fault.
inline CubeEvent Faulty(Fault fault) {
  CubeEvent event;
  event.fault = fault;
  return event;
}

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_CUBE_EVENT_H_
