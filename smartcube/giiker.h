// The Giiker (Mi Smart) cube: service 0000aadb-0000-1000-8000-00805f9b34fb,
// characteristic 0000aadc-… notifying 20 bytes after every turn. As 40
// nibbles, high nibble first: 8 corner slots holding piece numbers 1-8, their
// 8 twists (3 = none, 1 and 2 the steps of the piece's F or B sticker from the
// slot's F or B facet, going the way round that meets the slot's U or D facet
// first), 12 edge slots holding piece numbers 1-12, 12 flip bits (most
// significant first; set when the piece's F or B sticker, or its U or D one
// when it has none, is off the slot's such facet) and one spare nibble;
// then the last four turns as face and amount nibble pairs, newest first
// (faces 1-6 = B D L U R F, amounts 1 clockwise, 2 half, 3 counter-clockwise).
// Newer models scramble the first 18 bytes: byte 18 is then 0xA7 and the two
// nibbles of byte 19 pick two offsets into a fixed table.
// Its battery is told apart: on service 0000aaaa-…, a write of 0xB5 to
// 0000aaac-… is answered on 0000aaab-… by 0xB5 and the battery in per cent.
#ifndef QARO_SMARTCUBE_GIIKER_H_
#define QARO_SMARTCUBE_GIIKER_H_

#include <string_view>

#include "smartcube/cube_event.h"

namespace qaro::smart {

inline constexpr std::size_t kGiikerPacketSize = 20;

// The newest turn and the whole state of one notification.
CubeEvent DecodeGiiker(std::string_view packet);

// The battery of an answer on 0000aaab-…; answers to other requests say
// nothing.
CubeEvent DecodeGiikerAnswer(std::string_view answer);
inline constexpr std::string_view kGiikerBatteryRequest = "\xB5";

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_GIIKER_H_
