// The twelve turns against a geometric model: each turn rotates the cubies of
// its layer a quarter turn clockwise as seen from outside the face, carrying
// every sticker with its cubie, and leaves everything else alone.
#include "cube/turn.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qaro {
namespace {

// Centred coordinates: X to the right, Y up, Z towards the back.
using Vec = std::array<int, 3>;

int Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

struct FaceView {
  char face;
  Vec normal;  // out of the face
  Vec right;   // the viewer's right, looking at the face from outside
  Vec up;      // the viewer's up
};

constexpr FaceView kViews[] = {
    {'F', {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {'B', {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {'R', {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {'L', {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {'U', {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {'D', {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

// A clockwise quarter turn seen from outside: up goes to right.
Vec Rotate(const FaceView& view, const Vec& v) {
  int r = Dot(v, view.right), u = Dot(v, view.up), n = Dot(v, view.normal);
  Vec out{};
  for (int i = 0; i < 3; ++i) out[i] = u * view.right[i] - r * view.up[i] + n * view.normal[i];
  return out;
}

char& FacetAlong(Cubie& c, int axis) { return axis == 0 ? c.x : axis == 1 ? c.y : c.z; }

// Every facet of every cubie gets its own character, also the filler ones.
CubeState Labelled() {
  CubeState cube;
  char next = 33;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        Cubie& c = cube.at(x, y, z);
        c = Cubie{next, static_cast<char>(next + 1), static_cast<char>(next + 2)};
        next = static_cast<char>(next + 3);
      }
  return cube;
}

// A cube with colours on real facets and the filler elsewhere.
CubeState RealLooking() {
  CubeState cube = Labelled();
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        Cubie& c = cube.at(x, y, z);
        if (x == 2) c.x = kFiller;
        if (y == 2) c.y = kFiller;
        if (z == 2) c.z = kFiller;
      }
  return cube;
}

// The geometric expectation of one clockwise or counter-clockwise turn.
CubeState ExpectedAfter(const CubeState& before, const FaceView& view, bool prime) {
  CubeState after = before;
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        Vec p{x - 2, y - 2, z - 2};
        if (Dot(p, view.normal) != 1) continue;
        Cubie source = before.at(x, y, z);
        Vec q = p;
        for (int k = 0; k < (prime ? 3 : 1); ++k) q = Rotate(view, q);
        for (int axis = 0; axis < 3; ++axis) {
          Vec d{};
          d[axis] = 1;
          for (int k = 0; k < (prime ? 3 : 1); ++k) d = Rotate(view, d);
          int new_axis = d[0] != 0 ? 0 : d[1] != 0 ? 1 : 2;
          FacetAlong(after.at(q[0] + 2, q[1] + 2, q[2] + 2), new_axis) = FacetAlong(source, axis);
        }
      }
  return after;
}

Turn TurnOf(char face, bool prime) {
  const std::string text = prime ? std::string(1, face) + "'" : std::string(1, face);
  std::string_view notation = text;
  Turn turn{};
  EXPECT_TRUE(TakeTurn(notation, turn));
  return turn;
}

TEST(TurnTest, EachTurnRotatesItsLayerAsSeenFromOutside) {
  for (const FaceView& view : kViews) {
    for (bool prime : {false, true}) {
      SCOPED_TRACE(std::string(1, view.face) + (prime ? "'" : ""));
      // A labelled cube also shows that the centre and the core stay put:
      // the centre's copy rule would exchange two distinct labels.
      CubeState cube = RealLooking();
      CubeState expected = ExpectedAfter(cube, view, prime);
      TurnCube(cube, TurnOf(view.face, prime));
      EXPECT_EQ(cube, expected);
    }
  }
}

TEST(TurnTest, FourTurnsAndTurnWithInverseRestore) {
  for (const FaceView& view : kViews) {
    SCOPED_TRACE(view.face);
    const CubeState start = Labelled();
    CubeState cube = start;
    for (int i = 0; i < 4; ++i) TurnCube(cube, TurnOf(view.face, false));
    EXPECT_EQ(cube, start);
    TurnCube(cube, TurnOf(view.face, false));
    TurnCube(cube, TurnOf(view.face, true));
    EXPECT_EQ(cube, start);
    TurnCube(cube, TurnOf(view.face, true));
    TurnCube(cube, TurnOf(view.face, false));
    EXPECT_EQ(cube, start);
  }
}

TEST(TurnTest, FillerStaysOnInnerFacets) {
  CubeState cube = RealLooking();
  constexpr Moves kScramble = "F R' U B L D' F' B' R U' L' D D F B R";
  kScramble.ForEach([&](Turn turn) { TurnCube(cube, turn); });
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      for (int z = 1; z <= 3; ++z) {
        const Cubie& c = cube.at(x, y, z);
        EXPECT_EQ(c.x == kFiller, x == 2);
        EXPECT_EQ(c.y == kFiller, y == 2);
        EXPECT_EQ(c.z == kFiller, z == 2);
      }
}

TEST(TurnTest, Tokens) {
  struct Case {
    const char* notation;
    const char* text;
    const char* applet;
  };
  const Case cases[] = {
      {"F", "F ", "F1"}, {"F'", "F_ ", "F3"}, {"B", "B ", "B1"}, {"B'", "B_ ", "B3"},
      {"R", "R ", "R1"}, {"R'", "R_ ", "R3"}, {"L", "L ", "L1"}, {"L'", "L_ ", "L3"},
      {"U", "U ", "U1"}, {"U'", "U_ ", "U3"}, {"D", "D ", "D1"}, {"D'", "D_ ", "D3"},
  };
  for (const Case& c : cases) {
    std::string_view notation = c.notation;
    Turn turn{};
    ASSERT_TRUE(TakeTurn(notation, turn));
    EXPECT_EQ(TextToken(turn), c.text);
    EXPECT_EQ(AppletToken(turn), c.applet);
  }
}

TEST(TurnTest, NotationNamesEachTurnOnce) {
  const char* const names[] = {"F", "F'", "B", "B'", "R", "R'", "L", "L'", "U", "U'", "D", "D'"};
  ASSERT_EQ(kTurnCount, std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(TurnNamed(names[i]), static_cast<Turn>(i)) << names[i];
  }
  for (const char* bad : {"", "f", "F2", "F_", "X", "F'x", " F"}) {
    EXPECT_EQ(TurnNamed(bad), std::nullopt) << bad;
  }
}

TEST(TurnTest, MovesReadsNotationLeftToRight) {
  std::string tokens;
  constexpr Moves kMoves = "U' B U B' B'";
  kMoves.ForEach([&](Turn turn) { tokens += TextToken(turn); });
  EXPECT_EQ(tokens, "U_ B U B_ B_ ");
}

}  // namespace
}  // namespace qaro
