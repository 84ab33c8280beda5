// The whole cube turned in the hand, as the whole-cube moves of a scramble
// (x, y, z) and the slice and wide moves made of them need: every layer
// along one axis moves the way one face turn moves its own layer, so the
// centres go where a real cube takes them.
#ifndef QARO_CUBE_ROTATION_H_
#define QARO_CUBE_ROTATION_H_

#include "cube/cube.h"
#include "cube/turn.h"

namespace qaro {

// Turns every cubie, centres included, the way follows turns the cubies of
// its own layer: RotateCube(cube, Turn::R) is the whole-cube move x.
void RotateCube(CubeState& cube, Turn follows);

}  // namespace qaro

#endif  // QARO_CUBE_ROTATION_H_
