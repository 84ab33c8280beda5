#include "cube/cube.h"

namespace qaro {

namespace {

// A set of at most three characters: whether each byte value is a member.
struct ColourSet {
  explicit ColourSet(Cubie c) {
    Add(c.x);
    Add(c.y);
    Add(c.z);
  }
  void Add(char c) { members[static_cast<unsigned char>(c) / 64] |= 1ull << (c & 63); }
  friend bool operator==(const ColourSet&, const ColourSet&) = default;
  unsigned long long members[4] = {};
};

}  // namespace

void PositionTable::Fill() {
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z)
        entries_[x - 1][y - 1][z - 1] = Position{static_cast<std::uint8_t>(x),
                                                 static_cast<std::uint8_t>(y),
                                                 static_cast<std::uint8_t>(z)};
}

bool SameColourSet(Cubie a, Cubie b) { return ColourSet(a) == ColourSet(b); }

Position FindPiece(const CubeState& cube, const PositionTable& positions, Cubie colours) {
  Position result;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z)
        if (SameColourSet(cube.at(x, y, z), colours)) result = positions.at(x, y, z);
  return result;
}

void CopyKeepX(Cubie source, Cubie& destination) {
  destination = Cubie{source.x, source.z, source.y};
}

void CopyKeepY(Cubie source, Cubie& destination) {
  destination = Cubie{source.z, source.y, source.x};
}

void CopyKeepZ(Cubie source, Cubie& destination) {
  destination = Cubie{source.y, source.x, source.z};
}

}  // namespace qaro
