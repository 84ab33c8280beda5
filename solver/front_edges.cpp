// Phase I, first half: the four front edges UF, LF, RF and DF brought home
// one after the other (sub-steps I.a to I.d), each with its commentary. No
// sub-step moves an edge that an earlier one placed.
#include "solver/phases.h"
#include "solver/places.h"

namespace qaro {

namespace {

// I.a: the UF piece, from wherever it is.
void PlaceUpFrontEdge(Run& run) {
  const Position& w = run.where;
  const char f = run.FaceColour('F');
  run.BeginSubStep("I.a", " I.a: Piesa din FU");
  run.WriteLine("Pasul I: Prima fata(fata dinspre noi)");
  run.WriteLine(" I.a: Piesa din FU");
  run.Search(kUF);
  if (w.z == 3) {
    run.WriteLine("Se gaseste in felia din spate");
    run.Write("O pozitionam in BR : ");
    while (w.x < 3) {
      run.Perform("B");
      run.Search(kUF);
    }
    run.EndLine();
    if (run.Facet(kRB, 'R') == f) {
      run.Write("Are culoarea F in R. O aducem in FU cu: ");
      run.Perform("R' U");
    } else {
      run.Write("Are culoarea F in B . O aducem in FU cu: ");
      run.Perform("R R F'");
    }
    run.EndLine();
  } else if (w.z == 2) {
    run.WriteLine("Se gaseste in felia din mijloc (FB) ");
    if (w.x == 1) {
      if (w.y == 1) {
        run.Write("O aducem din LD in LU : ");
        run.Perform("L L");
        run.EndLine();
      }
      if (run.Facet(kLU, 'U') == f) {
        run.Write("Are Culoarea F in U. O aducem in FU cu:");
        run.Perform("L F");
      } else {
        run.Write("Are Culoarea F in L. O aducem in FU cu:");
        run.Perform("U'");
      }
    } else {
      if (w.y == 1) {
        run.Write("O aducem din RD in RU : ");
        run.Perform("R R");
        run.EndLine();
      }
      if (run.Facet(kRU, 'U') == f) {
        run.Write("Are Culoarea F in U. O aducem in FU cu:");
        run.Perform("R' F'");
      } else {
        run.Write("Are Culoarea F in R. O aducem in FU cu: ");
        run.Perform("U");
      }
    }
    run.EndLine();
  } else if (w.z == 1) {
    run.WriteLine("Se gaseste in felia din fata");
    if (run.Facet(kUF, 'F') == f && run.Facet(kUF, 'U') == run.FaceColour('U')) {
      run.WriteLine("Piesa FU este pozitionata corect.");
      return;
    }
    run.Write("O pozitionam in FR : ");
    while (w.x < 3) {
      run.Perform("F");
      run.Search(kUF);
    }
    run.EndLine();
    if (run.Facet(kRF, 'R') == f) {
      run.Write("Culoarea F este in R. Aducem piesa in FU cu: ");
      run.Perform("R U");
    } else {
      run.Write("Culoarea F este in F. Aducem piesa in FU cu: ");
      run.Perform("F'");
    }
    run.EndLine();
  }
}

// The LF piece is home; flipped, it is turned over and the line stays open
// for the next heading.
void CheckLeftFrontEdge(Run& run) {
  if (run.Facet(kLF, 'F') == run.FaceColour('F')) {
    run.WriteLine("Piesa LF este pozitionata corect.");
  } else {
    run.Write("Ii schimbam orientarea cu: ");
    run.Perform("U' L D F U");
  }
}

// I.b: the LF piece; UF is home.
void PlaceLeftFrontEdge(Run& run) {
  const Position& w = run.where;
  run.BeginSubStep("I.b", " I.b: Piesa din FL");
  run.WriteLine(" I.b: Piesa din FL");
  run.Search(kLF);
  if (w.x == 1) {
    run.WriteLine("Piesa se gaseste in L");
    run.Write("O aducem in FL cu: ");
    while (w.z > 1) {
      run.Perform("L");
      run.Search(kLF);
    }
    run.EndLine();
    CheckLeftFrontEdge(run);
  } else if (w.x == 3) {
    run.WriteLine("Piesa se gaseste in R");
    run.Write("O aducem in LF cu: ");
    while (w.y > 1) {
      run.Perform("R");
      run.Search(kLF);
    }
    run.Perform("D D L'");
    run.EndLine();
    CheckLeftFrontEdge(run);
  } else if (w.x == 2) {
    if (w.z != 1) {
      run.Write("Piesa se gaseste in P. O aducem in FJ cu: ");
      if (w.y == 3) run.Perform("B B");
      run.Perform("D D");
      run.EndLine();
    }
    run.Write("Piesa se gaseste in FJ. O aducem in FL cu: ");
    if (run.Facet(kDF, 'F') == run.FaceColour('F')) {
      run.Perform("U' F U");
    } else {
      run.Perform("D' L'");
    }
    run.EndLine();
  }
}

// I.c: the RF piece; UF and LF are home.
void PlaceRightFrontEdge(Run& run) {
  const Position& w = run.where;
  run.BeginSubStep("I.c", " I.c: Piesa din FR");
  run.WriteLine(" I.c: Piesa din FR");
  run.Search(kRF);
  if (w.z == 3) {
    run.Write("Piesa se gaseste in P. O aducem in FR cu: ");
    while (w.x < 3) {
      run.Perform("B");
      run.Search(kRF);
    }
    run.Perform("R R");
    run.EndLine();
  } else if (w.z == 2) {
    if (w.x == 3) {
      run.Write("Piesa se gaseste in R. O aducem in FR cu: ");
      while (w.z > 1) {
        run.Perform("R");
        run.Search(kRF);
      }
    } else {
      run.Write("Piesa se gaseste in L. O aducem in FR cu: ");
      if (w.y == 1) {
        run.Perform("L B B L' R R");
      } else {
        run.Perform("L' B B L R R");
      }
    }
    run.EndLine();
  } else if (w.z == 1) {
    if (w.y != 2) {
      run.Write("Piesa se gaseste in FJ. O aducem in FR cu: ");
      run.Perform("D R");
      run.EndLine();
    }
  } else {
    return;
  }
  if (run.Facet(kRF, 'F') == run.FaceColour('F')) {
    run.WriteLine("Piesa este orientata corect");
  } else {
    run.Write("Piesa are culoarea F in R. O aducem cu culoarea in F cu: ");
    run.Perform("U L' R' D' F' L U'");
    run.EndLine();
  }
}

// I.d: the DF piece; UF, LF and RF are home, so no B turn moves them.
void PlaceDownFrontEdge(Run& run) {
  const Position& w = run.where;
  run.BeginSubStep("I.d", " I.d: Piesa din FJ");
  run.WriteLine(" I.d: Piesa din FJ");
  run.Search(kDF);
  bool found = true;
  if (w.y == 1) {
    run.Write("Piesa se afla in felia D. O aducem in FD cu: ");
    while (w.z > 1) {
      run.Perform("D");
      run.Search(kDF);
    }
  } else if (w.y == 2) {
    run.Write("Piesa se afla in felia P. O aducem in FD cu: ");
    while (w.y > 1) {
      run.Perform("B");
      run.Search(kDF);
    }
    run.Perform("D D");
  } else if (w.y == 3) {
    run.Write("Piesa se afla in felia U. O aducem in FD cu: ");
    if (w.z == 2) {
      if (w.x == 1) {
        run.Perform("L' B L");
      } else {
        run.Perform("R B' R'");
      }
      run.Search(kDF);
    }
    while (w.y > 1) {
      run.Perform("B");
      run.Search(kDF);
    }
    run.Perform("D D");
  } else {
    found = false;
  }
  if (found) {
    if (run.Facet(kDF, 'F') != run.FaceColour('F')) run.Perform("D F' R F");
    run.EndLine();
  }
  run.ReportCheckpoint();
}

}  // namespace

void SolveFrontEdges(Run& run) {
  PlaceUpFrontEdge(run);
  PlaceLeftFrontEdge(run);
  PlaceRightFrontEdge(run);
  PlaceDownFrontEdge(run);
}

}  // namespace qaro
