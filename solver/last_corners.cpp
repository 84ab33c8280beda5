// Phase III, back corners: each brought to its place (III.a), then twisted
// until it shows the back colour on the back face (III.b). The twist search
// finds the first combination of at most three twist operations, in a fixed
// order, that brings every corner's twist to 0.
#include <array>

#include "solver/phases.h"
#include "solver/places.h"

namespace qaro {

namespace {

constexpr Moves kRightCornerSwap = "D' R D R' B' R' B R B";
constexpr Moves kLowerCornerSwap = "L' D L D' B' D' B D B";

constexpr char kCornerTwistMessage[] =
    "Colturile ultimei fete nu pot fi orientate. Singura optiune: "
    "<a href=\"desfa.htm\">desf&atilde; cubul</a>";

// How a back corner's twist is read from its back-facing sticker: 0 for the
// B colour, side_value for the colour of its side face, other_value else.
struct TwistReading {
  Position corner;
  char side_face;
  std::uint8_t side_value;
  std::uint8_t other_value;
};

constexpr TwistReading kTwistReadings[] = {
    {kLUB, 'L', 1, 2},
    {kRUB, 'R', 2, 1},
    {kLDB, 'L', 2, 1},
    {kRDB, 'R', 1, 2},
};

// Twist operations 1 to 4 (index 0 is no operation): the three corners to
// which each adds 1 modulo 3.
constexpr std::array<std::array<Position, 3>, 5> kTwistOperations = {{
    {},
    {{kLDB, kRDB, kRUB}},
    {{kLDB, kLUB, kRDB}},
    {{kLDB, kLUB, kRUB}},
    {{kRDB, kLUB, kRUB}},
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

void ApplyTwistOperation(TwistTable& table, std::uint8_t operation) {
  if (operation == 0) return;
  for (Position corner : kTwistOperations[operation]) {
    std::uint8_t& cell = table.at(corner.x, corner.y);
    cell = static_cast<std::uint8_t>((cell + 1) % 3);
  }
}

void FillTwistTable(Run& run) {
  for (const TwistReading& reading : kTwistReadings) {
    const char back = run.Facet(reading.corner, 'B');
    std::uint8_t& cell = run.twist_table.at(reading.corner.x, reading.corner.y);
    if (back == run.FaceColour('B')) {
      cell = 0;
    } else if (back == run.FaceColour(reading.side_face)) {
      cell = reading.side_value;
    } else {
      cell = reading.other_value;
    }
  }
}

}  // namespace

void TwistTest(Run& run, std::uint8_t& a, std::uint8_t& b, std::uint8_t& c) {
  run.twist_scratch = run.twist_table;
  ApplyTwistOperation(run.twist_scratch, a);
  ApplyTwistOperation(run.twist_scratch, b);
  ApplyTwistOperation(run.twist_scratch, c);
  if (run.twist_scratch.AllZero()) {
    run.twist_choice = TwistChoice{a, b, c};
    a = b = c = 4;
  } else {
    run.twist_choice = TwistChoice{5, 5, 5};
  }
}

void SearchTwists(Run& run) {
  // Each counter is tested after the call; a success sets all three to 4.
  for (std::uint8_t a = 0;; ++a) {
    for (std::uint8_t b = 0;; ++b) {
      for (std::uint8_t c = 0;; ++c) {
        TwistTest(run, a, b, c);
        if (c == 4) break;
      }
      if (b == 4) break;
    }
    if (a == 4) break;
  }
}

void TwistApply(Run& run, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  run.Perform(kFirstTwistMoves[a]);
  run.Perform(kLaterTwistMoves[b]);
  run.Perform(kLaterTwistMoves[c]);
}

void PlaceLastCorners(Run& run) {
  const Position& w = run.where;
  run.BeginSubStep("III.a", " III.a: Pozitionarea colturilor");
  run.Write(" III: Ultima Felie (partea cea mai grea)");
  run.Write(" III.a: Pozitionarea colturilor");
  run.Search(kLUB);
  while (w.x > 1 || w.y < 3) {
    run.Perform("B");
    run.Search(kLUB);
  }
  run.Search(kLDB);
  if (w.x == 3) {
    if (w.y == 3) run.Perform(kRightCornerSwap);
    run.Perform(kLowerCornerSwap);
  }
  run.Search(kRDB);
  if (w.y == 3) run.Perform(kRightCornerSwap);
  run.EndLine();
  run.EndLine();
  run.ReportCheckpoint();
}

void OrientLastCorners(Run& run) {
  run.BeginSubStep("III.b", " III.b: Orientarea colturilor");
  run.WriteLine(" III.b: Orientarea colturilor");
  FillTwistTable(run);
  SearchTwists(run);
  const TwistChoice choice = run.twist_choice;
  if (choice.a == 5) run.ErrorExit(kCornerTwistMessage);
  TwistApply(run, choice.a, choice.b, choice.c);
  run.EndLine();
  run.EndLine();
  run.ReportCheckpoint();
}

}  // namespace qaro
