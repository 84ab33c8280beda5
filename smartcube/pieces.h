// The whole cube from the forms in which smart cubes send it: which piece
// sits in each numbered slot and how it is turned there, or the colour of
// every sticker. Each make numbers its slots its own way; the slots' places
// and the rule that turns a piece into its slot are kept here once, and so is
// where each sticker of the two-phase solver's facelet order sits.
#ifndef QARO_SMARTCUBE_PIECES_H_
#define QARO_SMARTCUBE_PIECES_H_

#include <array>
#include <optional>
#include <string_view>

#include "cube/cube.h"

namespace qaro::smart {

// A make's numbering: slot n is the place corners[n] (edges[n]); the piece
// numbered n is the one whose home that place is.
struct SlotPlaces {
  std::array<Position, 8> corners;
  std::array<Position, 12> edges;
};

// A state in slot form, everything counted from 0. A corner's twist counts
// the steps, clockwise as seen from outside the corner, from its U or D
// sticker's facet to the U or D facet of its slot; an edge is flipped when
// its reference sticker (U or D, or F or B for an edge of the middle layer)
// is not on its slot's reference facet.
struct SlotState {
  std::array<int, 8> corner{};
  std::array<int, 8> twist{};
  std::array<int, 12> edge{};
  std::array<int, 12> flip{};
};

// The cube in the default colour letters (net/net_maker.h), centres home;
// nullopt when the pieces are not each in one slot or a twist or flip is out
// of range: no cube sends that.
std::optional<CubeState> CubeFromSlots(const SlotPlaces& places, const SlotState& state);

// The cube from its 54 stickers in the two-phase solver's order (the faces
// U R F D L B, each in rows from the top as seen from outside it, U with B
// at its top, D with F), each named by the face whose centre has its
// colour; nullopt unless every face has its own centre and nine stickers of
// each colour.
std::optional<CubeState> CubeFromFacelets(std::string_view facelets);

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_PIECES_H_
