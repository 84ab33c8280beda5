// Phase II: the four edges of the slice between front and back, LU, LD, RU
// and RD (sub-steps II.a to II.d). A piece in a wrong middle slot is first
// taken out into the back layer; the back face is turned until the piece
// waits in the stop slot of its case, and one three-cycle inserts it.
#include "solver/phases.h"
#include "solver/places.h"

namespace qaro {

namespace {

struct SliceRow {
  Position target;
  char side_face;       // the piece's B facet shows this face's colour: side case
  Position side_stop;   // where the piece waits in the side-colour case
  Moves side_insertion;
  Position other_stop;  // where it waits in the other case
  Moves other_insertion;
};

constexpr SliceRow kSliceRows[] = {
    {kLU, 'L', kLB, "U' D F U D' L L U' D F U D'",
     kUB, "L R' F' L' R U U L R' F' L' R"},
    {kLD, 'L', kLB, "U' U' D F' U D' L L U' D F' U D' U",
     kDB, "L' R F L R' D D L' R F L R'"},
    {kRU, 'R', kRB, "U D' F' U' D R R U D' F' U' D",
     kUB, "L L R' F L' R U U L R' F L' R L'"},
    {kRD, 'R', kRB, "U U D' F U' D R R U D' F U' D U'",
     kDB, "L' L' R F' L R' D D L' R F' L R' L"},
};

// Takes a piece out of a middle slot into the back layer.
Moves ExtractionSequence(const Position& where) {
  if (InDownSlice(where)) {
    if (InLeftSlice(where)) return "D' B D B L B' L'";
    return "D B' D' B' R' B R";
  }
  if (InLeftSlice(where)) return "U B' U' B' L' B L";
  return "U' B U B R B' R'";
}

// B turns until the back-layer piece waits at stop, then the insertion.
void BringToStopAndInsert(Run& run, const SliceRow& row, Position where, Position stop,
                   Moves insertion) {
  while (where != stop) {
    run.Perform("B");
    where = run.Search(row.target);
  }
  run.Perform(insertion);
}

}  // namespace

void PlaceSliceEdge(Run& run, int row_index) {
  const SliceRow& row = kSliceRows[row_index];
  Position where = run.Search(row.target);
  if (!run.IsHome(row.target) && (InBackSlice(where) || InMiddleSlice(where))) {
    if (InMiddleSlice(where)) {
      run.Perform(ExtractionSequence(where));
      where = run.Search(row.target);
    }
    if (run.Facet(Behind(where), 'B') == run.FaceColour(row.side_face)) {
      BringToStopAndInsert(run, row, where, row.side_stop, row.side_insertion);
    } else {
      BringToStopAndInsert(run, row, where, row.other_stop, row.other_insertion);
    }
  }
}

}  // namespace qaro
