// Phase I, first half: the four front edges UF, LF, RF and DF brought home
// one after the other (sub-steps I.a to I.d), each with its commentary. No
// sub-step moves an edge that an earlier one placed. Where a case comes in a
// left and a right form, a table holds the two rows and one procedure runs
// the row that the piece's side picks.
#include "solver/phases.h"
#include "solver/places.h"
#include "text/report.h"

namespace qaro {

namespace {

// I.a, a UF piece in the middle slice, on the left or on the right.
struct MiddleSideRow {
  std::string_view lift_message;  // the piece is in the lower slot
  Moves lift;                     // brings it from the lower to the upper slot
  Position upper;
  Moves up_facing_insertion;      // the F colour shows on U at upper
  std::string_view side_message;  // else: it shows on the side face
  Moves side_insertion;
};

constexpr MiddleSideRow kMiddleSideRows[] = {
    {text::kFromLeftDown, "L L", kLU, "L F", text::kLeftUpFacingL, "U'"},
    {text::kFromRightDown, "R R", kRU, "R' F'", text::kRightUpFacingR, "U"},
};

// The row of a two-row table, left then right, for a piece at p.
int SideRow(Position p) { return InLeftSlice(p) ? 0 : 1; }

void BringUpFrontEdgeFromMiddle(Run& run, Position where) {
  const MiddleSideRow& row = kMiddleSideRows[SideRow(where)];
  run.WriteLine(text::kFoundInMiddleSlice);
  if (InDownSlice(where)) {
    run.Write(row.lift_message);
    run.Perform(row.lift);
    run.EndLine();
  }
  if (run.Facet(row.upper, 'U') == run.FaceColour('F')) {
    run.Write(text::kUpFacingU);
    run.Perform(row.up_facing_insertion);
  } else {
    run.Write(row.side_message);
    run.Perform(row.side_insertion);
  }
  run.EndLine();
}

// While not_there holds for the piece of home, turns face and searches the
// piece again; the test comes before every turn.
template <typename NotThere>
void TurnUntil(Run& run, Moves face, Position home, Position where, NotThere not_there) {
  while (not_there(where)) {
    run.Perform(face);
    where = run.Search(home);
  }
}

// I.a, a UF piece in the back or the front slice: that slice is turned
// until the piece waits at its right slot, and the colour that the piece
// shows towards R there picks the sequence that brings it home.
struct OuterSliceRow {
  std::string_view found_message;
  bool may_be_home;  // the front slice holds UF itself
  std::string_view to_slot_message;
  Moves slice_turn;
  Position slot;
  std::string_view f_facing_r_message;
  Moves f_facing_r_insertion;
  std::string_view other_message;
  Moves other_insertion;
};

constexpr OuterSliceRow kBackSliceRow = {
    text::kFoundInBackSlice, false, text::kToBackRight, "B", kRB,
    text::kBackRightFacingR, "R' U", text::kBackRightFacingB, "R R F'"};
constexpr OuterSliceRow kFrontSliceRow = {
    text::kFoundInFrontSlice, true, text::kToFrontRight, "F", kRF,
    text::kFrontRightFacingR, "R U", text::kFrontRightFacingF, "F'"};

void BringUpFrontEdgeFromOuterSlice(Run& run, const OuterSliceRow& row, Position where) {
  const char f = run.FaceColour('F');
  run.WriteLine(row.found_message);
  if (row.may_be_home && run.Facet(kUF, 'F') == f &&
      run.Facet(kUF, 'U') == run.FaceColour('U')) {
    run.WriteLine(text::kUpFrontHome);
    return;
  }
  run.Write(row.to_slot_message);
  TurnUntil(run, row.slice_turn, kUF, where, [](Position p) { return !InRightSlice(p); });
  run.EndLine();
  if (run.Facet(row.slot, 'R') == f) {
    run.Write(row.f_facing_r_message);
    run.Perform(row.f_facing_r_insertion);
  } else {
    run.Write(row.other_message);
    run.Perform(row.other_insertion);
  }
  run.EndLine();
}

// The LF piece stands in its slot: when it is flipped it is turned over,
// and the line stays open for the next heading.
void TurnOverLeftFrontEdgeIfFlipped(Run& run) {
  if (run.Facet(kLF, 'F') == run.FaceColour('F')) {
    run.WriteLine(text::kLeftFrontHome);
  } else {
    run.Write(text::kLeftFrontTurnOver);
    run.Perform("U' L D F U");
  }
}

// I.c, an RF piece in the left of the middle slice: lower and upper slot.
constexpr Moves kLeftToRightFront[] = {"L B B L' R R", "L' B B L R R"};

// I.d, a DF piece in the upper slot of the middle slice, left and right:
// either sequence leaves it at DB.
constexpr Moves kUpSliceToBack[] = {"L' B L", "R B' R'"};

}  // namespace

void PlaceUpFrontEdge(Run& run, int) {
  const Position where = run.Search(kUF);
  if (InBackSlice(where)) {
    BringUpFrontEdgeFromOuterSlice(run, kBackSliceRow, where);
  } else if (InMiddleSlice(where)) {
    BringUpFrontEdgeFromMiddle(run, where);
  } else if (InFrontSlice(where)) {
    BringUpFrontEdgeFromOuterSlice(run, kFrontSliceRow, where);
  }
}

void PlaceLeftFrontEdge(Run& run, int) {
  const Position where = run.Search(kLF);
  if (InLeftSlice(where)) {
    run.WriteLine(text::kFoundInLeft);
    run.Write(text::kLeftToLeftFront);
    TurnUntil(run, "L", kLF, where, [](Position p) { return !InFrontSlice(p); });
    run.EndLine();
    TurnOverLeftFrontEdgeIfFlipped(run);
  } else if (InRightSlice(where)) {
    run.WriteLine(text::kFoundInRight);
    run.Write(text::kRightToLeftFront);
    TurnUntil(run, "R", kLF, where, [](Position p) { return !InDownSlice(p); });
    run.Perform("D D L'");
    run.EndLine();
    TurnOverLeftFrontEdgeIfFlipped(run);
  } else if (BetweenLeftAndRight(where)) {
    if (!InFrontSlice(where)) {
      run.Write(text::kBackToDownFront);
      if (InUpSlice(where)) run.Perform("B B");
      run.Perform("D D");
      run.EndLine();
    }
    run.Write(text::kDownFrontToLeftFront);
    if (run.Facet(kDF, 'F') == run.FaceColour('F')) {
      run.Perform("U' F U");
    } else {
      run.Perform("D' L'");
    }
    run.EndLine();
  }
}

void PlaceRightFrontEdge(Run& run, int) {
  const Position where = run.Search(kRF);
  if (InBackSlice(where)) {
    run.Write(text::kBackToRightFront);
    TurnUntil(run, "B", kRF, where, [](Position p) { return !InRightSlice(p); });
    run.Perform("R R");
    run.EndLine();
  } else if (InMiddleSlice(where)) {
    if (InRightSlice(where)) {
      run.Write(text::kRightToRightFront);
      TurnUntil(run, "R", kRF, where, [](Position p) { return !InFrontSlice(p); });
    } else {
      run.Write(text::kLeftToRightFront);
      run.Perform(kLeftToRightFront[InDownSlice(where) ? 0 : 1]);
    }
    run.EndLine();
  } else if (InFrontSlice(where)) {
    if (!BetweenUpAndDown(where)) {
      run.Write(text::kDownFrontToRightFront);
      run.Perform("D R");
      run.EndLine();
    }
  } else {
    return;
  }
  if (run.Facet(kRF, 'F') == run.FaceColour('F')) {
    run.WriteLine(text::kRightFrontTurnedRight);
  } else {
    run.Write(text::kRightFrontTurnOver);
    run.Perform("U L' R' D' F' L U'");
    run.EndLine();
  }
}

// UF, LF and RF are home, so no B turn moves them.
void PlaceDownFrontEdge(Run& run, int) {
  Position where = run.Search(kDF);
  bool found = true;
  if (InDownSlice(where)) {
    run.Write(text::kInDownSlice);
    TurnUntil(run, "D", kDF, where, [](Position p) { return !InFrontSlice(p); });
  } else if (BetweenUpAndDown(where)) {
    run.Write(text::kInBackSlice);
    TurnUntil(run, "B", kDF, where, [](Position p) { return !InDownSlice(p); });
    run.Perform("D D");
  } else if (InUpSlice(where)) {
    run.Write(text::kInUpSlice);
    if (InMiddleSlice(where)) {
      run.Perform(kUpSliceToBack[SideRow(where)]);
      where = run.Search(kDF);
    }
    TurnUntil(run, "B", kDF, where, [](Position p) { return !InDownSlice(p); });
    run.Perform("D D");
  } else {
    found = false;
  }
  if (found) {
    if (run.Facet(kDF, 'F') != run.FaceColour('F')) run.Perform("D F' R F");
    run.EndLine();
  }
}

}  // namespace qaro
