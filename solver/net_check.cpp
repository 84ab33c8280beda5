#include "solver/net_check.h"

#include <string_view>

#include "net/net.h"
#include "solver/validation.h"
#include "net/net_layout.h"

namespace qaro {

namespace {

bool IsPlace(int x, int y, int z) { return x != 2 || y != 2 || z != 2; }

bool IsCentre(int x, int y, int z) { return (x == 2) + (y == 2) + (z == 2) == 2; }

Position At(int x, int y, int z) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(z)};
}

// Centres are left out: an edge showing one colour twice has the colour set
// of a centre, and is still no piece.
bool MatchesSomeGoalPiece(const CubeData& data, const Cubie& cubie) {
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z)
        if (IsPlace(x, y, z) && !IsCentre(x, y, z) &&
            SameColourSet(cubie, data.goal_state.at(x, y, z)))
          return true;
  return false;
}

bool IsCorner(int x, int y, int z) { return x != 2 && y != 2 && z != 2; }

// Every copy of a duplicated piece is named: which of them is the wrong one
// only the person holding the cube can tell.
void FindImpossiblePieces(const CubeData& data, std::vector<ImpossiblePiece>& pieces) {
  auto copies = [&data](const Cubie& cubie) {
    int count = 0;
    for (int x = 1; x <= 3; ++x)
      for (int y = 1; y <= 3; ++y)
        for (int z = 1; z <= 3; ++z)
          if (IsPlace(x, y, z) && !IsCentre(x, y, z) &&
              SameColourSet(cubie, data.cube_state.at(x, y, z)))
            ++count;
    return count;
  };
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        if (!IsPlace(x, y, z) || IsCentre(x, y, z)) continue;
        const Cubie& cubie = data.cube_state.at(x, y, z);
        auto name = [&pieces, place = At(x, y, z)](ImpossiblePiece::Kind kind) {
          pieces.push_back({PlaceName(place), kind, PlaceCells(place)});
        };
        if (!MatchesSomeGoalPiece(data, cubie)) {
          name(ImpossiblePiece::Kind::kUnknown);
        } else if (copies(cubie) > 1) {
          name(ImpossiblePiece::Kind::kTwice);
        } else if (IsCorner(x, y, z) && !CornerIsReal(data, x, y, z)) {
          name(ImpossiblePiece::Kind::kMirrored);
        }
      }
}

}  // namespace

NetCheck CheckNet(const NetGrid& grid, bool centres_differ) {
  const CubeData data = LoadCube(grid);
  NetCheck check;
  auto count = [&check](char facet) {
    std::size_t letter = std::string_view(kPaletteLetters).find(UpperCase(facet));
    if (letter == std::string_view::npos) {
      ++check.others;
    } else {
      ++check.counts[letter];
    }
  };
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Cubie& cubie = data.cube_state.at(x, y, z);
        if (x != 2) count(cubie.x);
        if (y != 2) count(cubie.y);
        if (z != 2) count(cubie.z);
      }
  if (check.others == 0 && centres_differ) FindImpossiblePieces(data, check.pieces);
  return check;
}

}  // namespace qaro
