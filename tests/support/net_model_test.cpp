// Self-tests of the test cube model and the random cube generators: the
// turns against stickers followed by hand on a real cube, well-known move
// identities, and the piece representation against the net.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"

namespace qaro::test {
namespace {

// Every one of the 108 cells holds a character of its own, so that any
// misplaced sticker shows.
Net LabelledNet() {
  Net net;
  for (int i = 0; i < kNetRows * kNetCols; ++i) {
    net.cells[i] = static_cast<char>(33 + i);
  }
  return net;
}

int OrderOf(const Moves& moves) {
  const Net start = LabelledNet();
  Net net = start;
  for (int order = 1; order <= 2000; ++order) {
    ApplyMoves(net, moves);
    if (net == start) return order;
  }
  return 0;
}

struct CellMove {
  Cell from;
  Cell to;
};

struct TurnCase {
  Face face;
  Cell face_block;  // upper left cell of the turned face
  std::vector<CellMove> side;
};

// The stickers next to the turned face, followed by hand on a cube: where
// each goes under the clockwise turn.
const std::vector<TurnCase>& TurnCases() {
  static const std::vector<TurnCase> cases = {
      {Face::kF, {4, 4}, {{{4, 3}, {3, 6}}, {{5, 3}, {3, 5}}, {{6, 3}, {3, 4}},
                          {{3, 4}, {4, 7}}, {{3, 5}, {5, 7}}, {{3, 6}, {6, 7}},
                          {{4, 7}, {7, 6}}, {{5, 7}, {7, 5}}, {{6, 7}, {7, 4}},
                          {{7, 4}, {4, 3}}, {{7, 5}, {5, 3}}, {{7, 6}, {6, 3}}}},
      {Face::kR, {4, 7}, {{{4, 6}, {1, 6}}, {{5, 6}, {2, 6}}, {{6, 6}, {3, 6}},
                          {{1, 6}, {6, 10}}, {{2, 6}, {5, 10}}, {{3, 6}, {4, 10}},
                          {{4, 10}, {9, 6}}, {{5, 10}, {8, 6}}, {{6, 10}, {7, 6}},
                          {{7, 6}, {4, 6}}, {{8, 6}, {5, 6}}, {{9, 6}, {6, 6}}}},
      {Face::kU, {1, 4}, {{{4, 4}, {4, 1}}, {{4, 5}, {4, 2}}, {{4, 6}, {4, 3}},
                          {{4, 1}, {4, 10}}, {{4, 2}, {4, 11}}, {{4, 3}, {4, 12}},
                          {{4, 10}, {4, 7}}, {{4, 11}, {4, 8}}, {{4, 12}, {4, 9}},
                          {{4, 7}, {4, 4}}, {{4, 8}, {4, 5}}, {{4, 9}, {4, 6}}}},
      {Face::kD, {7, 4}, {{{6, 4}, {6, 7}}, {{6, 5}, {6, 8}}, {{6, 6}, {6, 9}},
                          {{6, 7}, {6, 10}}, {{6, 8}, {6, 11}}, {{6, 9}, {6, 12}},
                          {{6, 10}, {6, 1}}, {{6, 11}, {6, 2}}, {{6, 12}, {6, 3}},
                          {{6, 1}, {6, 4}}, {{6, 2}, {6, 5}}, {{6, 3}, {6, 6}}}},
      {Face::kL, {4, 1}, {{{1, 4}, {4, 4}}, {{2, 4}, {5, 4}}, {{3, 4}, {6, 4}},
                          {{4, 4}, {7, 4}}, {{5, 4}, {8, 4}}, {{6, 4}, {9, 4}},
                          {{9, 4}, {4, 12}}, {{8, 4}, {5, 12}}, {{7, 4}, {6, 12}},
                          {{4, 12}, {3, 4}}, {{5, 12}, {2, 4}}, {{6, 12}, {1, 4}}}},
      {Face::kB, {4, 10}, {{{1, 4}, {6, 1}}, {{1, 5}, {5, 1}}, {{1, 6}, {4, 1}},
                           {{4, 1}, {9, 4}}, {{5, 1}, {9, 5}}, {{6, 1}, {9, 6}},
                           {{9, 6}, {4, 9}}, {{9, 5}, {5, 9}}, {{9, 4}, {6, 9}},
                           {{4, 9}, {1, 4}}, {{5, 9}, {1, 5}}, {{6, 9}, {1, 6}}}},
  };
  return cases;
}

TEST(NetModelTurn, ClockwiseTurnMovesExactlyTheHandFollowedStickers) {
  for (const TurnCase& turn : TurnCases()) {
    SCOPED_TRACE(FaceLetter(turn.face));
    std::vector<CellMove> moves = turn.side;
    // Each block is drawn seen from outside, so the face itself turns
    // clockwise in the picture too.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        Cell first = turn.face_block;
        if (i == 1 && j == 1) continue;
        moves.push_back({{first.row + i, first.col + j},
                         {first.row + j, first.col + 2 - i}});
      }
    }
    const Net before = LabelledNet();
    Net after = before;
    ApplyMove(after, {turn.face, false});
    Net expected = before;
    for (const CellMove& m : moves) {
      expected.At(m.to.row, m.to.col) = before.At(m.from.row, m.from.col);
    }
    EXPECT_EQ(Describe(after), Describe(expected));
  }
}

TEST(NetModelTurn, AfterFTheUpperFaceBottomRowHoldsTheOldLeftColumn) {
  Net net = LabelledNet();
  const Net before = net;
  ApplyMove(net, {Face::kF, false});
  EXPECT_EQ(net.At(3, 4), before.At(6, 3));
  EXPECT_EQ(net.At(3, 5), before.At(5, 3));
  EXPECT_EQ(net.At(3, 6), before.At(4, 3));
}

TEST(NetModelTurn, FourEqualTurnsAndATurnWithItsInverseRestore) {
  const Net start = LabelledNet();
  for (Face face : kFaces) {
    for (bool inverse : {false, true}) {
      Move move{face, inverse};
      Net net = start;
      for (int i = 0; i < 4; ++i) ApplyMove(net, move);
      EXPECT_EQ(net, start) << FaceLetter(face) << inverse;
      net = start;
      ApplyMove(net, move);
      EXPECT_NE(net, start);
      ApplyMove(net, Inverse(move));
      EXPECT_EQ(net, start) << FaceLetter(face) << inverse;
    }
  }
}

TEST(NetModelTurn, InverseTurnUndoesTheClockwiseOne) {
  const Net start = LabelledNet();
  for (Face face : kFaces) {
    Net clockwise = start;
    ApplyMove(clockwise, {face, false});
    Net three_inverse = start;
    for (int i = 0; i < 3; ++i) ApplyMove(three_inverse, {face, true});
    EXPECT_EQ(clockwise, three_inverse) << FaceLetter(face);
  }
}

TEST(NetModelTurn, TurnsKeepFrameAndCentres) {
  Random random(7);
  const Net start = LabelledNet();
  Net net = start;
  ApplyMoves(net, RandomMoves(random, 200));
  EXPECT_TRUE(SameFrame(net, start));
  for (Face face : kFaces) {
    Cell centre = CentreCell(face);
    EXPECT_EQ(net.At(centre.row, centre.col), start.At(centre.row, centre.col));
  }
}

TEST(NetModelTurn, WellKnownSequencesHaveTheirOrders) {
  struct Case {
    const char* moves;
    int order;
  };
  const Case cases[] = {
      {"R U R' U'", 6},
      {"R2 U2", 6},
      {"R U", 105},
      {"R U R' U' R' F R2 U' R' U' R U R' F'", 2},
      {"F", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrderOf(Notation(c.moves)), c.order) << c.moves;
  }
}

TEST(NetModelTurn, HalfTurnsOfAllFacesDrawACheckerboard) {
  const FaceColours colours = {'u', 'l', 'f', 'r', 'b', 'd'};
  const char opposite[] = {'d', 'r', 'b', 'l', 'f', 'u'};
  Net net = SolvedNet(colours);
  ApplyMoves(net, Notation("R2 L2 U2 D2 F2 B2"));
  for (Face face : kFaces) {
    Cell centre = CentreCell(face);
    int f = static_cast<int>(face);
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        char expected = (dr + dc) % 2 == 0 ? colours[f] : opposite[f];
        EXPECT_EQ(net.At(centre.row + dr, centre.col + dc), expected)
            << FaceLetter(face) << dr << dc;
      }
    }
  }
}

TEST(NetModelTurn, SuperflipTurnsEveryEdgeOverInPlace) {
  const FaceColours colours = {'u', 'l', 'f', 'r', 'b', 'd'};
  Net net = SolvedNet(colours);
  ApplyMoves(net, Notation("U R2 F B R B2 R U2 L B2 R U' D' R2 F R' L B2 U2 F2"));
  std::optional<CubieState> state = ReadCubies(net);
  ASSERT_TRUE(state.has_value());
  CubieState expected = SolvedCubies();
  expected.edge_flip.fill(1);
  EXPECT_EQ(*state, expected);
}

TEST(NetModelTurn, TPermExchangesSideEdgesAndRightCorners) {
  CubieState state = SolvedCubies();
  for (Move move : Notation("R U R' U' R' F R2 U' R' U' R U R' F'")) {
    state = Multiply(state, MoveCubies(move));
  }
  CubieState expected = SolvedCubies();
  std::swap(expected.corner_piece[CornerSlot::kURF], expected.corner_piece[CornerSlot::kUBR]);
  std::swap(expected.edge_piece[EdgeSlot::kUR], expected.edge_piece[EdgeSlot::kUL]);
  EXPECT_EQ(state, expected);
}

TEST(NetModelLayers, OuterLayerMovesAreTheFaceTurns) {
  const Net start = LabelledNet();
  for (Face face : kFaces) {
    const std::string letter(1, FaceLetter(face));
    for (const char* suffix : {"", "'", "2"}) {
      Net by_layers = start;
      ApplyLayerMoves(by_layers, *ParseStandard(letter + suffix));
      Net by_faces = start;
      ApplyMoves(by_faces, Notation(letter + suffix));
      EXPECT_EQ(by_layers, by_faces) << letter << suffix;
    }
  }
}

// Where a face's colour goes, followed by hand on a real cube held with the
// lettered faces solved: x tips the front up, y brings the right face to the
// front, z lays the left face on top; M turns like L, E like D, S like F.
struct ColourLanding {
  const char* moves;
  Cell cell;
  char colour;
};

TEST(NetModelLayers, MovesTakeColoursWhereARealCubeTakesThem) {
  const ColourLanding cases[] = {
      {"x", CentreCell(Face::kU), 'F'}, {"x", CentreCell(Face::kF), 'D'},
      {"x", CentreCell(Face::kD), 'B'}, {"x", CentreCell(Face::kB), 'U'},
      {"x", CentreCell(Face::kR), 'R'}, {"x'", CentreCell(Face::kU), 'B'},
      {"y", CentreCell(Face::kF), 'R'}, {"y", CentreCell(Face::kL), 'F'},
      {"y", CentreCell(Face::kU), 'U'}, {"y2", CentreCell(Face::kF), 'B'},
      {"z", CentreCell(Face::kU), 'L'}, {"z", CentreCell(Face::kR), 'U'},
      {"z", CentreCell(Face::kF), 'F'}, {"z'", CentreCell(Face::kU), 'R'},
      {"M", CentreCell(Face::kF), 'U'}, {"M", {4, 5}, 'U'}, {"M", {4, 4}, 'F'},
      {"M", CentreCell(Face::kL), 'L'}, {"M'", CentreCell(Face::kF), 'D'},
      {"E", CentreCell(Face::kF), 'L'}, {"E", {5, 6}, 'L'}, {"E", {4, 5}, 'F'},
      {"S", CentreCell(Face::kR), 'U'}, {"S", CentreCell(Face::kU), 'L'},
      {"S", CentreCell(Face::kF), 'F'},
      {"r", CentreCell(Face::kF), 'D'}, {"r", {4, 6}, 'D'}, {"r", {4, 4}, 'F'},
      {"Rw", CentreCell(Face::kU), 'F'}, {"Rw'", CentreCell(Face::kU), 'B'},
      {"u", CentreCell(Face::kF), 'R'}, {"u", {6, 5}, 'F'},
  };
  for (const ColourLanding& c : cases) {
    Net net = SolvedNet({'U', 'L', 'F', 'R', 'B', 'D'});
    ApplyLayerMoves(net, *ParseStandard(c.moves));
    EXPECT_EQ(net.At(c.cell.row, c.cell.col), c.colour)
        << c.moves << " at " << c.cell.row << "," << c.cell.col;
  }
}

TEST(NetModelLayers, MalformedStandardNotationIsRefused) {
  for (const char* text : {"X", "rw", "Mw", "R3", "R'2", "R_", "m", "R2''"}) {
    EXPECT_FALSE(ParseStandard(text).has_value()) << text;
  }
}

TEST(NetModelSolved, OneTurnUnsolvesAndItsInverseSolvesAgain) {
  const Net solved = SolvedNet({'V', 'B', 'R', 'A', 'P', 'G'}, ' ');
  EXPECT_TRUE(IsSolved(solved));
  for (Face face : kFaces) {
    Net net = solved;
    ApplyMove(net, {face, true});
    EXPECT_FALSE(IsSolved(net)) << FaceLetter(face);
    ApplyMove(net, {face, false});
    EXPECT_TRUE(IsSolved(net));
  }
}

TEST(NetModelCells, StickersSitWhereTheNetDrawsThem) {
  struct Case {
    const char* position;
    Face facet;
    Cell cell;
  };
  const Case cases[] = {
      {"LUB", Face::kU, {1, 4}}, {"RUF", Face::kU, {3, 6}},  {"LUB", Face::kL, {4, 1}},
      {"LDF", Face::kL, {6, 3}}, {"RUF", Face::kR, {4, 7}},  {"RDB", Face::kR, {6, 9}},
      {"RUB", Face::kB, {4, 10}}, {"LB", Face::kB, {5, 12}}, {"LDF", Face::kD, {7, 4}},
      {"DB", Face::kD, {9, 5}},  {"RF", Face::kF, {5, 6}},   {"F", Face::kF, {5, 5}},
  };
  for (const Case& c : cases) {
    std::optional<Cell> cell = StickerCell(c.position, c.facet);
    ASSERT_TRUE(cell.has_value()) << c.position;
    EXPECT_EQ(*cell, c.cell) << c.position << FaceLetter(c.facet);
  }
  EXPECT_FALSE(StickerCell("UF", Face::kL).has_value());
  EXPECT_FALSE(StickerCell("UX", Face::kU).has_value());
  EXPECT_TRUE(IsFaceCell(5, 12));
  EXPECT_FALSE(IsFaceCell(3, 7));
  EXPECT_FALSE(IsFaceCell(7, 3));
}

TEST(NetModelText, MoveListsParseInBothForms) {
  const Moves moves = {{Face::kF, false}, {Face::kR, true}, {Face::kU, false}};
  EXPECT_EQ(ParseLogMoves("F R_ U "), moves);
  EXPECT_EQ(ParsePageMoves("F1R3U1"), moves);
  EXPECT_EQ(LogText(moves), "F R_ U ");
  EXPECT_EQ(PageText(moves), "F1R3U1");
  EXPECT_EQ(ParseLogMoves(""), Moves{});
  for (const char* bad : {"F", "F_", "F__ ", "X ", "f ", "F  ", " F "}) {
    EXPECT_FALSE(ParseLogMoves(bad).has_value()) << bad;
  }
  for (const char* bad : {"F", "F2", "f1", "F1 ", "X1"}) {
    EXPECT_FALSE(ParsePageMoves(bad).has_value()) << bad;
  }
}

TEST(NetModelText, FileBytesRoundTripAndRejectOtherShapes) {
  Random random(3);
  Net net = RandomFrame(random);
  std::string bytes = ToFileBytes(net);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kPictureBytes));
  EXPECT_EQ(bytes.substr(12, 2), "\r\n");
  EXPECT_EQ(FromFileBytes(bytes), net);
  EXPECT_FALSE(FromFileBytes(bytes.substr(1)).has_value());
  std::string lf_only = bytes;
  lf_only[12] = 'x';
  EXPECT_FALSE(FromFileBytes(lf_only).has_value());
}

TEST(RandomCube, SolvedPiecesDrawTheSolvedNet) {
  const FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  Net frame = SolvedNet(colours, '#');
  EXPECT_EQ(RenderCubies(SolvedCubies(), colours, frame), frame);
}

TEST(RandomCube, ScramblesReadAsReachablePiecesAndDrawBack) {
  Random random(11);
  for (int i = 0; i < 300; ++i) {
    FaceColours colours = RandomColours(random);
    Net net = SolvedNet(colours);
    ApplyMoves(net, RandomMoves(random, i % 40));
    std::optional<CubieState> state = ReadCubies(net);
    ASSERT_TRUE(state.has_value()) << Describe(net);
    EXPECT_TRUE(IsReachable(*state)) << Describe(net);
    EXPECT_EQ(RenderCubies(*state, colours, net), net);
  }
}

TEST(RandomCube, PieceTurnsAgreeWithNetTurns) {
  Random random(5);
  for (int i = 0; i < 50; ++i) {
    CubieState state = RandomCubies(random);
    FaceColours colours = RandomColours(random);
    Net frame = RandomFrame(random);
    for (Face face : kFaces) {
      for (bool inverse : {false, true}) {
        Move move{face, inverse};
        Net by_net = RenderCubies(state, colours, frame);
        ApplyMove(by_net, move);
        Net by_pieces = RenderCubies(Multiply(state, MoveCubies(move)), colours, frame);
        EXPECT_EQ(Describe(by_pieces), Describe(by_net));
      }
    }
  }
}

TEST(RandomCube, UniformStatesAreReachableAndReadBack) {
  Random random(13);
  std::set<int> twists_of_last_corner;
  for (int i = 0; i < 300; ++i) {
    CubieState state = RandomCubies(random);
    EXPECT_TRUE(IsReachable(state));
    twists_of_last_corner.insert(state.corner_twist[7]);
    FaceColours colours = RandomColours(random);
    Net net = RenderCubies(state, colours, RandomFrame(random));
    EXPECT_EQ(ReadCubies(net), state);
  }
  EXPECT_EQ(twists_of_last_corner.size(), 3u);
}

TEST(RandomCube, ColoursAreTheSixLettersInSomeCase) {
  Random random(17);
  bool saw_lower = false;
  bool saw_upper = false;
  for (int i = 0; i < 100; ++i) {
    FaceColours colours = RandomColours(random);
    std::set<char> folded;
    for (char c : colours) {
      bool lower = c >= 'a' && c <= 'z';
      saw_lower = saw_lower || lower;
      saw_upper = saw_upper || !lower;
      folded.insert(lower ? static_cast<char>(c - 'a' + 'A') : c);
    }
    EXPECT_EQ(folded, (std::set<char>{'A', 'B', 'G', 'P', 'R', 'V'}));
  }
  EXPECT_TRUE(saw_lower);
  EXPECT_TRUE(saw_upper);
}

TEST(RandomCube, EachDefectBreaksOneLawAndChangesItsStickers) {
  struct Case {
    Defect defect;
    int fewest_changed;  // pieces exchanged may share a colour on one face
    int most_changed;
    bool twist_ok;
    bool flip_ok;
    bool parity_ok;
  };
  const Case cases[] = {
      {Defect::kTwistedCorner, 3, 3, false, true, true},
      {Defect::kFlippedEdge, 2, 2, true, false, true},
      {Defect::kSwappedEdges, 2, 4, true, true, false},
      {Defect::kSwappedCorners, 2, 6, true, true, false},
  };
  Random random(19);
  const FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  for (const Case& c : cases) {
    for (int i = 0; i < 50; ++i) {
      CubieState base = RandomCubies(random);
      CubieState broken = WithDefect(base, c.defect, random);
      EXPECT_EQ(TwistSum(broken) == 0, c.twist_ok);
      EXPECT_EQ(FlipSum(broken) == 0, c.flip_ok);
      EXPECT_EQ(SameParity(broken), c.parity_ok);
      Net before = RenderCubies(base, colours, SolvedNet(colours));
      Net after = RenderCubies(broken, colours, before);
      int changed = 0;
      for (std::size_t k = 0; k < after.cells.size(); ++k) {
        changed += after.cells[k] != before.cells[k];
      }
      EXPECT_GE(changed, c.fewest_changed);
      EXPECT_LE(changed, c.most_changed);
      EXPECT_EQ(ReadCubies(after), broken);
    }
  }
}

TEST(RandomCube, MirroredCornerIsNotAPiece) {
  const FaceColours colours = {'V', 'B', 'R', 'A', 'P', 'G'};
  Net net = SolvedNet(colours);
  // Exchanging two stickers of one corner mirrors it.
  std::swap(net.At(3, 6), net.At(4, 6));
  EXPECT_FALSE(ReadCubies(net).has_value());
}

// Every corner and edge sticker gets its turn, and the byte put there keeps
// the colour's low six bits, so that only an exact comparison tells them apart.
TEST(RandomCube, ALookAlikeChangesOneSideStickerInItsHighBitsOnly) {
  Random random(23);
  std::set<int> changed_cells;
  for (int i = 0; i < 2000; ++i) {
    Net before = RenderCubies(RandomCubies(random), RandomColours(random), RandomFrame(random));
    Net after = WithLookAlikeSticker(before, random);
    int changed = 0;
    for (int k = 0; k < kNetRows * kNetCols; ++k) {
      const auto was = static_cast<unsigned char>(before.cells[k]);
      const auto now = static_cast<unsigned char>(after.cells[k]);
      if (was == now) continue;
      ++changed;
      changed_cells.insert(k);
      EXPECT_EQ(was & 0x3F, now & 0x3F);
    }
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(ReadCubies(after).has_value());
  }
  EXPECT_EQ(changed_cells.size(), 48u);
  for (Face face : kFaces) {
    const Cell centre = CentreCell(face);
    EXPECT_EQ(changed_cells.count((centre.row - 1) * kNetCols + centre.col - 1), 0u);
  }
}

}  // namespace
}  // namespace qaro::test
