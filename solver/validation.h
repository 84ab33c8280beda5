// Pas 0's judgement of one corner, which the page's check of a net being
// painted shares, so that both call the same corner mirrored.
#ifndef QARO_SOLVER_VALIDATION_H_
#define QARO_SOLVER_VALIDATION_H_

#include "net/net.h"

namespace qaro {

// True when the corner at (x, y, z) of data's cube shows the colours of its
// goal corner in the goal's cyclic order; a corner with two stickers
// exchanged (its mirror image) does not, nor does one of no goal corner.
bool CornerIsReal(const CubeData& data, int x, int y, int z);

}  // namespace qaro

#endif  // QARO_SOLVER_VALIDATION_H_
