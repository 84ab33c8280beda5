// Phase III, back edges: each brought to its slot by three-cycles (III.c),
// then the flipped ones turned over two at a time (III.d). Two exchanged
// edges or a single flipped one cannot be finished and end the run.
#include "solver/phases.h"
#include "solver/places.h"
#include "text/stops.h"

namespace qaro {

namespace {

constexpr Moves kLeftEdgeFromRight = "L R' U L' R B B L R' U L' R";
constexpr Moves kLeftEdgeFromDown = "D' U R' D U' B B D' U R' D U'";
constexpr Moves kLeftEdgeFromUp = "D' U R D U' B B D' U R D U'";
constexpr Moves kDownEdgeFromRight = "U' D L' U D' B B U' D L' U D'";
constexpr Moves kDownEdgeFromUp = "U' D L U D' B B U' D L U D'";

// Turns over the edges at LB and DB, each staying in its slot.
constexpr Moves kEdgePairFlip =
    "L R' U L' R B B L R' U L' R L' R L' R F L R' D D L' R F L R' L R'";

// True when the edge at slot shows the colour of its other face on B.
bool IsFlipped(const Run& run, Position slot, char other_face) {
  return run.Facet(slot, 'B') == run.FaceColour(other_face);
}

// III.d's first two checks each end like a sub-step of their own.
void EndCheck(Run& run) {
  run.EndLine();
  run.EndLine();
  run.ReportCheckpoint();
}

}  // namespace

void PlaceLastEdges(Run& run, int) {
  Position w = run.Search(kLB);
  if (BetweenUpAndDown(w)) {
    if (InRightSlice(w)) run.Perform(kLeftEdgeFromRight);
  } else if (InDownSlice(w)) {
    run.Perform(kLeftEdgeFromDown);
  } else if (InUpSlice(w)) {
    run.Perform(kLeftEdgeFromUp);
  }
  w = run.Search(kDB);
  if (BetweenUpAndDown(w)) {
    run.Perform(kDownEdgeFromRight);
  } else if (InUpSlice(w)) {
    run.Perform(kDownEdgeFromUp);
  }
  run.EndLine();
  w = run.Search(kRB);
  if (!InRightSlice(w)) run.ErrorExit(Stop::kEdgePosition, {kRB, w});
}

void OrientLastEdges(Run& run, int) {
  if (IsFlipped(run, kLB, 'L')) run.Perform(kEdgePairFlip);
  EndCheck(run);
  if (IsFlipped(run, kDB, 'D')) {
    run.Perform("B'");
    run.Perform(kEdgePairFlip);
    run.Perform("B");
  }
  EndCheck(run);
  const bool right_flipped = IsFlipped(run, kRB, 'R');
  const bool up_flipped = IsFlipped(run, kUB, 'U');
  if (right_flipped && up_flipped) {
    run.Perform("B B");
    run.Perform(kEdgePairFlip);
    run.Perform("B' B'");
  } else if (right_flipped || up_flipped) {
    run.ErrorExit(Stop::kEdgeOrientation, {right_flipped ? kRB : kUB});
  }
}

}  // namespace qaro
