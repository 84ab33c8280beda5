#include "smartcube/giiker.h"

#include <array>
#include <cstdint>

#include "smartcube/pieces.h"

namespace qaro::smart {
namespace {

// The slots in Giiker's numbering: corners and edges of the F layer first.
constexpr SlotPlaces kGiikerSlots = {
    {PositionNamed("RDF"), PositionNamed("RUF"), PositionNamed("LUF"), PositionNamed("LDF"),
     PositionNamed("RDB"), PositionNamed("RUB"), PositionNamed("LUB"), PositionNamed("LDB")},
    {PositionNamed("DF"), PositionNamed("RF"), PositionNamed("UF"), PositionNamed("LF"), PositionNamed("RD"),
     PositionNamed("RU"), PositionNamed("LU"), PositionNamed("LD"), PositionNamed("DB"), PositionNamed("RB"),
     PositionNamed("UB"), PositionNamed("LB")},
};

// Giiker counts a corner's twist from the F or B facet of its slot, going
// the way round that meets the slot's U or D facet first: here, for each
// slot, how many steps clockwise (as seen from outside) that U or D facet is
// from the F or B one. An edge's flip bit refers to its F or B sticker where
// it has one: here, the slots (UF DF UB DB) where that is not the U or D
// sticker that pieces.h refers to.
constexpr std::array<int, 8> kUpDownAfter = {2, 1, 2, 1, 1, 2, 1, 2};
constexpr std::array<int, 12> kFrontBackEdge = {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0};

// The faces of turn nibbles 1 to 6.
constexpr std::array<Face, 6> kTurnFaces = {Face::kB, Face::kD, Face::kL, Face::kU, Face::kR, Face::kF};

// What the scrambling models add to each of the first 18 bytes, from two
// places in this table.
constexpr std::array<std::uint8_t, 36> kScrambleTable = {
    176, 81, 104, 224, 86, 137, 237, 119, 38, 26, 193, 161, 210, 126, 150, 81, 93, 13,
    236, 249, 89, 235, 88, 24, 113, 81, 214, 131, 130, 199, 2, 169, 39, 165, 171, 41};
constexpr std::uint8_t kScrambledMark = 0xA7;
constexpr std::size_t kScrambledBytes = 18;

std::array<std::uint8_t, kGiikerPacketSize> Plain(std::string_view packet) {
  std::array<std::uint8_t, kGiikerPacketSize> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(packet[i]);
  if (bytes[18] != kScrambledMark) return bytes;
  const int first = bytes[19] >> 4;
  const int second = bytes[19] & 0x0F;
  for (std::size_t i = 0; i < kScrambledBytes; ++i) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] + kScrambleTable[first + i] + kScrambleTable[second + i]);
  }
  return bytes;
}

}  // namespace

CubeEvent DecodeGiiker(std::string_view packet) {
  if (packet.size() < kGiikerPacketSize) return Faulty(Fault::kShort);
  if (packet.size() > kGiikerPacketSize) return Faulty(Fault::kFrame);
  const std::array<std::uint8_t, kGiikerPacketSize> bytes = Plain(packet);
  auto nibble = [&](int n) { return (n % 2 == 0 ? bytes[n / 2] >> 4 : bytes[n / 2]) & 0x0F; };
  SlotState slots;
  for (int i = 0; i < 8; ++i) {
    slots.corner[i] = nibble(i) - 1;
    const int piece = slots.corner[i];
    const int counted = nibble(8 + i);
    slots.twist[i] = -1;
    if (piece < 0 || piece >= 8 || counted < 1 || counted > 3) continue;
    // Where the piece's F or B sticker is, clockwise from the slot's F or B
    // facet; its U or D sticker follows that one as it follows on its home.
    const int front_back = kUpDownAfter[i] == 1 ? counted % 3 : (3 - counted % 3) % 3;
    slots.twist[i] = (kUpDownAfter[piece] + front_back - kUpDownAfter[i] + 3) % 3;
  }
  for (int i = 0; i < 12; ++i) {
    slots.edge[i] = nibble(16 + i) - 1;
    const int piece = slots.edge[i];
    const int bit = (nibble(28 + i / 4) >> (3 - i % 4)) & 1;
    slots.flip[i] = piece < 0 || piece >= 12 ? -1 : bit ^ kFrontBackEdge[piece] ^ kFrontBackEdge[i];
  }
  CubeEvent event;
  event.state = CubeFromSlots(kGiikerSlots, slots);
  const int face = nibble(32);
  const int amount = nibble(33);
  if (!event.state || face < 1 || face > 6 || amount < 1 || amount > 3) return Faulty(Fault::kNoise);
  event.turns.push_back({kTurnFaces[face - 1], amount == 3 ? -1 : amount, -1});
  return event;
}

CubeEvent DecodeGiikerAnswer(std::string_view answer) {
  if (answer.empty() || answer[0] != kGiikerBatteryRequest[0]) return {};
  if (answer.size() < 2) return Faulty(Fault::kShort);
  const int level = static_cast<std::uint8_t>(answer[1]);
  if (level > 100) return Faulty(Fault::kNoise);
  CubeEvent event;
  event.battery = level;
  return event;
}

}  // namespace qaro::smart
