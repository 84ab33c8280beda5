// The GAN cubes of the second generation (GAN356 i3, Mini ui, 12 ui and
// their kin): service 6e400001-b5a3-f393-e0a9-e50e24dc4179, notifying
// 20 bytes on 28be4cb6-cd67-11e9-a32f-2a2ae2dbcce4, each encrypted with
// AES-128 whose key and IV are fixed tables with the cube's MAC address
// added to their first six bytes (the address's last byte to the first,
// modulo 255). The last 16 bytes are decrypted first, then the first 16,
// each block undone with the IV after its decryption. The plaintext is read
// in bits, most significant first: 4 bits of type; a turn message (type 2)
// has 8 bits of turn count, then the last 7 turns, newest first, each 5 bits
// (face U R F D L B times two, plus one when counter-clockwise), then their
// 7 times of 16 bits, milliseconds since the turn before. Types 1 (the
// gyroscope), 4 (the state), 5 (the hardware), 9 (the battery) and 13 (a
// goodbye) carry nothing the page follows; any other type is noise, which is
// what every packet decoded with a wrong address becomes.
#ifndef QARO_SMARTCUBE_GAN_H_
#define QARO_SMARTCUBE_GAN_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "smartcube/cube_event.h"

namespace qaro::smart {

using MacAddress = std::array<std::uint8_t, 6>;

// A turn message's count and its last seven turns, newest first.
struct GanTurns {
  int count = -1;
  CubeEvent event;
};

GanTurns DecodeGan(std::string_view packet, const MacAddress& mac);

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_GAN_H_
