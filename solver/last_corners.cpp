// Phase III, back corners: each brought to its place (III.a), then twisted
// until it shows the back colour on the back face (III.b). The twist search
// finds the first combination of at most three twist operations, in a fixed
// order, that brings every corner's twist to 0.
#include "solver/phases.h"
#include "solver/places.h"
#include "text/stops.h"

namespace qaro {

namespace {

constexpr Moves kRightCornerSwap = "D' R D R' B' R' B R B";
constexpr Moves kLowerCornerSwap = "L' D L D' B' D' B D B";

// The back corners in the order of the twist table.
constexpr Position kTwistCorners[] = {kLUB, kRUB, kLDB, kRDB};
enum TwistCell { kAtLUB, kAtRUB, kAtLDB, kAtRDB };

// How a back corner's twist is read from its back-facing sticker: 0 for the
// B colour, side_value for the colour of its side face, other_value else.
struct TwistReading {
  char side_face;
  std::uint8_t side_value;
  std::uint8_t other_value;
};

constexpr TwistReading kTwistReadings[] = {
    {'L', 1, 2},
    {'R', 2, 1},
    {'L', 2, 1},
    {'R', 1, 2},
};

// Twist operations 1 to 4 (index 0 is no operation): the three corners to
// which each adds 1 modulo 3.
constexpr std::array<std::array<TwistCell, 3>, 5> kTwistOperations = {{
    {},
    {{kAtLDB, kAtRDB, kAtRUB}},
    {{kAtLDB, kAtLUB, kAtRDB}},
    {{kAtLDB, kAtLUB, kAtRUB}},
    {{kAtRDB, kAtLUB, kAtRUB}},
}};

// The turns of each operation, as the first of a combination and as a later
// one; both twist the same corners alike.
constexpr Moves kFirstTwistMoves[] = {
    "", "B B D' B B D B D' B D", "B' D' B B D B D' B D B'",
    "D' B B D B D' B D B B", "B D' B B D B D' B D B",
};
constexpr Moves kLaterTwistMoves[] = {
    "", "B B D' B B D B D' B D", "B B L' B B L B L' B L",
    "B B U' B B U B U' B U", "B B R' B B R B R' B R",
};

void ApplyTwistOperation(TwistTable& twists, std::uint8_t operation) {
  if (operation == 0) return;
  for (TwistCell cell : kTwistOperations[operation]) {
    twists[cell] = static_cast<std::uint8_t>((twists[cell] + 1) % 3);
  }
}

TwistTable ReadTwists(const Run& run) {
  TwistTable twists{};
  for (int i = 0; i < 4; ++i) {
    const TwistReading& reading = kTwistReadings[i];
    const char back = run.Facet(kTwistCorners[i], 'B');
    if (back == run.FaceColour('B')) {
      twists[i] = 0;
    } else if (back == run.FaceColour(reading.side_face)) {
      twists[i] = reading.side_value;
    } else {
      twists[i] = reading.other_value;
    }
  }
  return twists;
}

}  // namespace

std::optional<TwistChoice> SearchTwists(const TwistTable& twists) {
  for (std::uint8_t first = 0; first <= 4; ++first)
    for (std::uint8_t second = 0; second <= 4; ++second)
      for (std::uint8_t third = 0; third <= 4; ++third) {
        TwistTable tried = twists;
        ApplyTwistOperation(tried, first);
        ApplyTwistOperation(tried, second);
        ApplyTwistOperation(tried, third);
        if (tried == TwistTable{}) return TwistChoice{first, second, third};
      }
  return std::nullopt;
}

void TwistApply(Run& run, TwistChoice choice) {
  run.Perform(kFirstTwistMoves[choice.first]);
  run.Perform(kLaterTwistMoves[choice.second]);
  run.Perform(kLaterTwistMoves[choice.third]);
}

void PlaceLastCorners(Run& run, int) {
  Position where = run.Search(kLUB);
  while (!InLeftSlice(where) || !InUpSlice(where)) {
    run.Perform("B");
    where = run.Search(kLUB);
  }
  where = run.Search(kLDB);
  if (InRightSlice(where)) {
    if (InUpSlice(where)) run.Perform(kRightCornerSwap);
    run.Perform(kLowerCornerSwap);
  }
  where = run.Search(kRDB);
  if (InUpSlice(where)) run.Perform(kRightCornerSwap);
}

void OrientLastCorners(Run& run, int) {
  const TwistTable twists = ReadTwists(run);
  const std::optional<TwistChoice> choice = SearchTwists(twists);
  if (!choice) {
    // Twisting any one corner would mend the cube; the ones that show it
    // are those not showing the back colour on the back.
    std::vector<Position> twisted;
    for (int i = 0; i < 4; ++i) {
      if (twists[i] != 0) twisted.push_back(kTwistCorners[i]);
    }
    run.ErrorExit(Stop::kCornerTwist, std::move(twisted));
  }
  TwistApply(run, *choice);
}

}  // namespace qaro
