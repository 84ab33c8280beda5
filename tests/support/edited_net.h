// Nets for in-process tests, made with the program's own cube model: the
// solved cube, changed by an edit of its cubies, drawn back as a net. Tests
// that need an independent model use net_model.h instead.
#ifndef QARO_TESTS_SUPPORT_EDITED_NET_H_
#define QARO_TESTS_SUPPORT_EDITED_NET_H_

#include <gtest/gtest.h>

#include <string>

#include "cube/cube.h"
#include "net/net.h"

namespace qaro::test {

// The solved cube with the six colour letters, its frame cells dots.
inline const std::string kSolvedNet =
    "...VVV......\r\n...VVV......\r\n...VVV......\r\n"
    "BBBRRRAAAPPP\r\nBBBRRRAAAPPP\r\nBBBRRRAAAPPP\r\n"
    "...GGG......\r\n...GGG......\r\n...GGG......\r\n";

// net loaded, changed by edit(CubeState&), and drawn again in its frame.
template <typename Edit>
std::string EditedNet(Edit edit, const std::string& net = kSolvedNet) {
  CubeData data = LoadCube(ParseNet(net));
  edit(data.cube_state);
  return Picture(data.cube_state, data.net_grid);
}

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_EDITED_NET_H_
