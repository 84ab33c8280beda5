// Phase II: the four edges of the slice between front and back, LU, LD, RU
// and RD (sub-steps II.a to II.d). A piece in a wrong middle slot is first
// taken out into the back layer; the back face is turned until the piece
// waits in the stop slot of its case, and one three-cycle inserts it.
#include "solver/phases.h"
#include "solver/places.h"

namespace qaro {

namespace {

struct SliceRow {
  const char* name;
  const char* heading;
  Position target;
  char side_face;       // the piece's B facet shows this face's colour: side case
  Position side_stop;   // where the piece waits in the side-colour case
  Moves side_insertion;
  Position other_stop;  // where it waits in the other case
  Moves other_insertion;
};

constexpr SliceRow kSliceRows[] = {
    {"II.a", " II.a: Piesa din LU :", kLU, 'L', kLB, "U' D F U D' L L U' D F U D'",
     kUB, "L R' F' L' R U U L R' F' L' R"},
    {"II.b", " II.b: Piesa din LD :", kLD, 'L', kLB, "U' U' D F' U D' L L U' D F' U D' U",
     kDB, "L' R F L R' D D L' R F L R'"},
    {"II.c", " II.c: Piesa din RU :", kRU, 'R', kRB, "U D' F' U' D R R U D' F' U' D",
     kUB, "L L R' F L' R U U L R' F L' R L'"},
    {"II.d", " II.d: Piesa din RD :", kRD, 'R', kRB, "U U D' F U' D R R U D' F U' D U'",
     kDB, "L' L' R F' L R' D D L' R F' L R' L"},
};

// Takes a piece out of a middle slot into the back layer.
Moves ExtractionSequence(const Position& where) {
  if (where.y == 1) {
    if (where.x == 1) return "D' B D B L B' L'";
    return "D B' D' B' R' B R";
  }
  if (where.x == 1) return "U B' U' B' L' B L";
  return "U' B U B R B' R'";
}

// B turns until the back-layer piece waits at stop, then the insertion.
void WaitAndInsert(Run& run, const SliceRow& row, Position stop, Moves insertion) {
  while (run.where != stop) {
    run.Perform("B");
    run.Search(row.target);
  }
  run.Perform(insertion);
}

void PlaceSliceEdge(Run& run, const SliceRow& row) {
  run.BeginSubStep(row.name, row.heading);
  if (row.target == kLU) run.WriteLine("Pasul II:Piesele din felia din mijloc");
  run.Write(row.heading);
  run.Search(row.target);
  if (!run.IsHome(row.target) && (run.where.z == 3 || run.where.z == 2)) {
    if (run.where.z == 2) {
      run.Perform(ExtractionSequence(run.where));
      run.Search(row.target);
    }
    const Position back{run.where.x, run.where.y, 3};
    if (run.Facet(back, 'B') == run.FaceColour(row.side_face)) {
      WaitAndInsert(run, row, row.side_stop, row.side_insertion);
    } else {
      WaitAndInsert(run, row, row.other_stop, row.other_insertion);
    }
  }
  run.EndLine();
  run.EndLine();
  run.ReportCheckpoint();
}

}  // namespace

void SolveMiddleSlice(Run& run) {
  for (const SliceRow& row : kSliceRows) PlaceSliceEdge(run, row);
}

}  // namespace qaro
