// The structured fuzz harness's decoder: no bytes give the solved cube, and
// for each defect it expects the message that the run must stop with.
#include "fuzz/fuzzed_cube.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"
#include "tests/support/run_judge.h"

namespace qaro::fuzz {
namespace {

using test::FaceColours;
using test::kCornerTwistMessage;
using test::kEdgeOrientationMessage;
using test::kEdgePositionMessage;
using test::kNotACubeMessage;
using test::kSameColourMessage;
using test::RunAndCheck;
using test::SolvedNet;
using test::ToFileBytes;
using test::Verdict;

const FaceColours kColours = {'V', 'B', 'R', 'A', 'P', 'G'};

std::string SolvedFile() { return ToFileBytes(SolvedNet(kColours)); }

TEST(DecodeCubeTest, NoBytesGiveTheSolvedCubeInTheFirstColours) {
  FuzzedCube cube = DecodeCube("");
  EXPECT_EQ(cube.file, SolvedFile());
  EXPECT_EQ(cube.picture, SolvedFile());
  EXPECT_EQ(cube.expected_message, "");
}

// Each defect, alone or with others, and the message that the first check
// meeting it stops with: Pas 0, then the corner twists, the arrangement
// parity and the edge flips.
TEST(DecodeCubeTest, EachDefectStopsTheRunWithItsMessage) {
  const struct {
    const char* name;
    std::string bytes;
    std::string_view message;
  } kCases[] = {
      {"twisted corner", "\x01", kCornerTwistMessage},
      {"exchanged edges", "\x02", kEdgePositionMessage},
      {"flipped edge", "\x04", kEdgeOrientationMessage},
      {"exchanged corners", "\x08", kEdgePositionMessage},
      {"both exchanges: even again", "\x0a", ""},
      {"twist found before the flip", "\x05", kCornerTwistMessage},
      {"exchange found before the flip", "\x06", kEdgePositionMessage},
      {"mirrored corner", "\x10", kNotACubeMessage},
      {"mirror found before the twist", "\x11", kNotACubeMessage},
      {"U sticker turned into NUL", std::string("\x20\x00\x00\x00", 4), kNotACubeMessage},
      {"U centre with the G of another face", std::string("\x20\x00\x04G", 4),
       kSameColourMessage},
      {"U centre in lower case, its pieces not", std::string("\x20\x00\x04v", 4),
       kNotACubeMessage},
      {"U centre recoloured to its own letter", std::string("\x20\x00\x04V", 4), ""},
      {"CR alone ends the lines", "\x40", ""},
      {"a byte after every line and text after the ninth",
       "\x80" + std::string(43, 'x') + std::string(1, '\0') + std::string(9, 't') + "\r\nmore\x1a",
       ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FuzzedCube cube = DecodeCube(c.bytes);
    EXPECT_EQ(cube.expected_message, c.message);
    Verdict outcome = RunAndCheck(cube.file);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.start_picture, cube.picture);
  }
}

}  // namespace
}  // namespace qaro::fuzz
