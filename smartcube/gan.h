// The GAN cubes of the second, third and fourth generations. Each
// generation has a service of its own, a characteristic that notifies what
// the cube says and one that takes the page's requests:
//   second (GAN356 i3, Mini ui, 12 ui, iCarry): service
//     6e400001-b5a3-f393-e0a9-e50e24dc4179, notifying 28be4cb6-cd67-11e9-
//     a32f-2a2ae2dbcce4, requests to 28be4a4a-cd67-11e9-a32f-2a2ae2dbcce4;
//   third (GAN356 iCarry 2): service 8653000a-43e6-47b7-9cb0-5fc21d4ae340,
//     notifying 8653000b-…, requests to 8653000c-…;
//   fourth (GAN12 ui Maglev, GAN14 ui FreePlay): service
//     00000010-0000-fff7-fff6-fff5fff4fff0, notifying 0000fff6-…, requests
//     to 0000fff5-… (both of the Bluetooth base).
// The MoYu AI 2023 (named AiCube…) speaks the second generation's form with
// a key and IV of its own.
// All encrypt both ways with AES-128 whose key and IV are fixed tables
// with the cube's MAC address added to their first six bytes (the address's
// last byte to the first, modulo 255): a message of more than 16 bytes has
// its last 16 decrypted first, then its first 16, each block undone with the
// IV after its decryption; a request is encrypted the other way round.
//
// The plaintext is read in bits, most significant first.
//   Second generation, 20 bytes: 4 bits of type. Type 2 (turns): 8 bits of
//     turn count, the last 7 turns newest first, each 5 bits (face U R F D L
//     B times two, plus one when counter-clockwise), then their 7 times of
//     16 bits, milliseconds since the turn before. Type 4 (the state): 8 bits
//     of turn count, then the pieces (below) at bit 12. Type 9: the battery
//     in bits 8-15. Types 1 (gyroscope), 5 (hardware) and 13 (goodbye) say
//     nothing the page follows. Requests: 20 bytes, the first 4 (the state)
//     or 9 (the battery).
//   Third generation, at least 16 bytes: 0x55, the type, the length of what
//     follows. Type 1 (a turn): the cube's clock in ms (bytes 3-6) and the
//     turn count (bytes 7-8), both little endian, then 2 bits of direction
//     (0 clockwise, 1 counter-clockwise) and 6 bits of face (U R F D L B =
//     2 32 8 1 16 4). Type 2 (the state): the turn count in bytes 3-4, the
//     pieces at bit 40. Type 16: the battery in byte 3. Types 6 (turn
//     history), 7 (hardware) and 17 (goodbye) say nothing the page follows.
//     Requests: 16 bytes, 0x68 then 1 (the state) or 7 (the battery).
//   Fourth generation, at least 16 bytes: the type, the length of what
//     follows. Type 0x01 (a turn): clock in bytes 2-5, turn count in 6-7,
//     direction and face as the third's in byte 8. Type 0xED (the state):
//     the turn count in bytes 2-3, the pieces at bit 32. Type 0xEF: the
//     battery in the last byte the length covers. Types 0xD1 (turn history),
//     0xEA (goodbye), 0xEC (gyroscope) and 0xFA-0xFE (hardware) say nothing
//     the page follows. Requests: 20 bytes, DD 04 00 ED (the state) or
//     DD 04 00 EF (the battery).
// The pieces of a state, in the two-phase solver's slots (corners URF UFL
// ULB UBR DFR DLF DBL DRB, edges UR UF UL UB DR DF DL DB FR FL BL BR): 7
// corner numbers of 3 bits, 7 twists of 2 bits, 11 edge numbers of 4 bits,
// 11 flips of 1 bit; the last of each follows from the others.
// Any other type, or values no cube sends, is noise, which is what every
// message decoded with a wrong address becomes.
#ifndef QARO_SMARTCUBE_GAN_H_
#define QARO_SMARTCUBE_GAN_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "smartcube/cube_event.h"

namespace qaro::smart {

using MacAddress = std::array<std::uint8_t, 6>;

enum class GanGeneration : std::uint8_t { kSecond, kThird, kFourth, kSecondMoYu };

// What one message says, with its turn count (modulo 256) where it tells
// one: the turns come newest first, at most the seven a second-generation
// turn message holds.
struct GanHeard {
  int count = -1;
  CubeEvent event;
};

GanHeard DecodeGan(GanGeneration generation, std::string_view message, const MacAddress& mac);

// The two requests, encrypted, that ask the cube for its whole state and for
// its battery, in that order.
std::array<std::string, 2> GanRequests(GanGeneration generation, const MacAddress& mac);

// The MAC address a GAN cube advertises: the last six of the first nine
// bytes of its manufacturer data (fewer when the data is shorter), last
// byte first; none when the data holds fewer than six.
std::optional<MacAddress> GanAdvertisedMac(std::string_view manufacturer_data);

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_GAN_H_
