// The tests' own smart cubes: the bytes a Giiker, a GoCube and the GAN cubes
// of three generations send for a state and a turn of the test model,
// written from the makers' published forms and apart from the decoders, so
// that a decoder is judged by what a cube would send rather than by a copy
// of itself.
#ifndef QARO_TESTS_SUPPORT_SMART_CUBE_PACKETS_H_
#define QARO_TESTS_SUPPORT_SMART_CUBE_PACKETS_H_

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "tests/support/net_model.h"

namespace qaro::test {

// A Giiker turn: the face and 1 (clockwise), 2 (half) or 3 (counter-clockwise).
struct GiikerTurn {
  Face face;
  int amount;
};

// The 20 bytes a Giiker sends standing as net (white up, green in front)
// after last; scrambled with the two table offsets (0-15 each) when given.
std::string GiikerPacket(const Net& net, GiikerTurn last, std::optional<std::pair<int, int>> scramble = {});

// A GoCube message of type with payload, framed and summed.
std::string GoCubeMessage(int type, const std::string& payload);

// A GoCube message of type 1 with these turns and centre orientation 0.
std::string GoCubeTurns(const std::vector<Move>& turns);

// A GoCube message of type 2: the whole state of a cube standing as net
// (white up, green in front), with six centre orientations of 0.
std::string GoCubeState(const Net& net);

// A GAN cube's 20 bytes for its address (as "AB:12:CD:34:EF:56"): a turn
// message with the turn count and the last seven turns, newest first, each
// with its time; or (turns empty) a message of type with nothing in it. With
// moyu, as the MoYu AI 2023 sends it, under its own key.
struct GanTurn {
  Move move;
  int time_ms;
};
std::string GanPacket(const std::string& mac, int type, int count, const std::vector<GanTurn>& turns, bool moyu = false);

// What a GAN cube of generation 2, 3 or 4 with this address makes of plain
// (16 bytes or more) when it encrypts it; the page's requests are
// encrypted so too.
std::string GanEncrypted(const std::string& mac, const std::string& plain, bool moyu = false);

// What a GAN cube of generation 2, 3 or 4 sends: its whole state standing
// as net (white up, green in front) with its turn count, its battery, or
// (generations 3 and 4) one turn with its count and the cube's clock.
std::string GanState(int generation, const std::string& mac, int count, const Net& net);
std::string GanBattery(int generation, const std::string& mac, int level);
std::string GanTurnMessage(int generation, const std::string& mac, int count, Move move, long long clock_ms);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_SMART_CUBE_PACKETS_H_
