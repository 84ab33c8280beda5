// Phase I, second half: the four front corners LUF, RUF, LDF and RDF
// (sub-steps I.e to I.h). Each corner that is not home is lifted into the
// back layer if need be, turned with B until it waits behind its home, and
// inserted by the sequence that the colour it shows towards the back asks for.
#include "solver/phases.h"
#include "solver/places.h"
#include "text/report.h"

namespace qaro {

namespace {

struct CornerRow {
  Position home;
  std::string_view message;
  Position waiting;  // the back corner behind home
  char side_face;      // L for a left home, R for a right one
  char vertical_face;  // U for an upper home, D for a lower one
  Moves front_insertion;     // the B facet at the waiting slot shows the F colour
  Moves side_insertion;      // it shows the side colour
  Moves vertical_insertion;  // it shows the vertical colour
};

constexpr CornerRow kCornerRows[] = {
    {kLUF, text::kToLeftUpFront, kLUB, 'L', 'U',
     "U B' U' L' B B L", "B U B' U'", "B' L' B L"},
    {kRUF, text::kToRightUpFront, kRUB, 'R', 'U',
     "U' B U R B B R'", "B' U' B U", "B R B' R'"},
    {kLDF, text::kToLeftDownFront, kLDB, 'L', 'D',
     "D' B D L B B L'", "B' D' B D", "B L B' L'"},
    {kRDF, text::kToRightDownFront, kRDB, 'R', 'D',
     "D B' D' R' B B R", "B D B' D'", "B' R' B R"},
};

// Takes a front corner into the back layer, chosen by where it is.
Moves LiftSequence(const Position& where) {
  if (InDownSlice(where)) {
    if (InLeftSlice(where)) return "D' B D";
    return "D B D'";
  }
  if (InLeftSlice(where)) return "U B U'";
  return "U' B U";
}

// The piece is in the back layer: B turns until it waits behind home, then
// the insertion its back-facing colour asks for, and the line end.
void BringBehindHomeAndInsert(Run& run, const CornerRow& row, Position where) {
  // The piece is in the back slice, so it waits at the slot once it stands
  // behind home.
  while (Behind(where) != row.waiting) {
    run.Perform("B");
    where = run.Search(row.home);
  }
  const char back = run.Facet(row.waiting, 'B');
  if (back == run.FaceColour('F')) {
    run.Perform(row.front_insertion);
  } else if (back == run.FaceColour(row.side_face)) {
    run.Perform(row.side_insertion);
  } else if (back == run.FaceColour(row.vertical_face)) {
    run.Perform(row.vertical_insertion);
  }
  run.EndLine();
}

}  // namespace

void PlaceFrontCorner(Run& run, int row_index) {
  const CornerRow& row = kCornerRows[row_index];
  const Position where = run.Search(row.home);
  if (!run.IsHome(row.home)) {
    if (InBackSlice(where)) {
      run.Write(row.message);
      BringBehindHomeAndInsert(run, row, where);
    } else if (InFrontSlice(where)) {
      run.Write(row.message);
      run.Perform(LiftSequence(where));
      BringBehindHomeAndInsert(run, row, run.Search(row.home));
    }
  }
}

}  // namespace qaro
