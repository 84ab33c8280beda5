#include "cube/cube.h"

#include <algorithm>

namespace qaro {

namespace {

// A cubie's set of colours packed into one number: its smallest, middle and
// largest byte, the middle one replaced by the smallest when a byte repeats,
// so that two cubies get the same number exactly when they carry the same
// set of colours.
std::uint32_t ColourSetKey(Cubie c) {
  const std::uint32_t a = static_cast<unsigned char>(c.x);
  const std::uint32_t b = static_cast<unsigned char>(c.y);
  const std::uint32_t d = static_cast<unsigned char>(c.z);
  // A sorting network of three.
  const std::uint32_t ab_low = std::min(a, b), ab_high = std::max(a, b);
  const std::uint32_t low = std::min(ab_low, d), rest = std::max(ab_low, d);
  const std::uint32_t middle = std::min(ab_high, rest), high = std::max(ab_high, rest);
  // With a repeated byte the set has only low and high as members.
  const std::uint32_t kept = (middle == low || middle == high) ? low : middle;
  return low | high << 8 | kept << 16;
}

// A cheap first test: equal colour sets always give equal bits, and unequal
// ones mostly differ, so that the exact key is worked out only for the few
// cubies that pass.
std::uint64_t ColourBits(Cubie c) {
  return std::uint64_t{1} << (c.x & 63) | std::uint64_t{1} << (c.y & 63) |
         std::uint64_t{1} << (c.z & 63);
}

}  // namespace

void PositionTable::Fill() {
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z)
        entries_[x - 1][y - 1][z - 1] = Position{static_cast<std::uint8_t>(x),
                                                 static_cast<std::uint8_t>(y),
                                                 static_cast<std::uint8_t>(z)};
}

bool SameColourSet(Cubie a, Cubie b) { return ColourSetKey(a) == ColourSetKey(b); }

Position FindPiece(const CubeState& cube, const PositionTable& positions, Cubie colours) {
  const std::uint32_t wanted = ColourSetKey(colours);
  const std::uint64_t wanted_bits = ColourBits(colours);
  Position result;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Cubie& cubie = cube.at(x, y, z);
        if (ColourBits(cubie) == wanted_bits && ColourSetKey(cubie) == wanted) {
          result = positions.at(x, y, z);
        }
      }
  return result;
}

}  // namespace qaro
