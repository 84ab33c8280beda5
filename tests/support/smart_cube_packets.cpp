#include "tests/support/smart_cube_packets.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "tests/support/random_cube.h"

namespace qaro::test {
namespace {

// Giiker's slot n is the test model's slot kCornerOf[n] (kEdgeOf[n]).
constexpr std::array<int, 8> kCornerOf = {CornerSlot::kDFR, CornerSlot::kURF, CornerSlot::kUFL, CornerSlot::kDLF,
                                          CornerSlot::kDRB, CornerSlot::kUBR, CornerSlot::kULB, CornerSlot::kDBL};
constexpr std::array<int, 12> kEdgeOf = {EdgeSlot::kDF, EdgeSlot::kFR, EdgeSlot::kUF, EdgeSlot::kFL,
                                         EdgeSlot::kDR, EdgeSlot::kUR, EdgeSlot::kUL, EdgeSlot::kDL,
                                         EdgeSlot::kDB, EdgeSlot::kBR, EdgeSlot::kUB, EdgeSlot::kBL};

template <std::size_t N>
int GiikerNumber(const std::array<int, N>& of, int model_slot) {
  for (std::size_t n = 0; n < N; ++n) {
    if (of[n] == model_slot) return static_cast<int>(n) + 1;
  }
  throw std::logic_error("no such slot");
}

int GiikerFace(Face face) {
  switch (face) {
    case Face::kB: return 1;
    case Face::kD: return 2;
    case Face::kL: return 3;
    case Face::kU: return 4;
    case Face::kR: return 5;
    case Face::kF: return 6;
  }
  return 0;
}

constexpr std::array<std::uint8_t, 36> kTable = {176, 81, 104, 224, 86, 137, 237, 119, 38, 26, 193, 161,
                                                 210, 126, 150, 81, 93, 13, 236, 249, 89, 235, 88, 24,
                                                 113, 81, 214, 131, 130, 199, 2, 169, 39, 165, 171, 41};

}  // namespace

std::string GiikerPacket(const Net& net, GiikerTurn last, std::optional<std::pair<int, int>> scramble) {
  const std::optional<CubieState> cubies = ReadCubies(net);
  if (!cubies) throw std::invalid_argument("not a cube");
  std::array<int, 40> nibbles{};
  for (int n = 0; n < 8; ++n) {
    nibbles[n] = GiikerNumber(kCornerOf, cubies->corner_piece[kCornerOf[n]]);
    const int twist = cubies->corner_twist[kCornerOf[n]];
    nibbles[8 + n] = twist == 0 ? 3 : twist;
  }
  for (int n = 0; n < 12; ++n) {
    nibbles[16 + n] = GiikerNumber(kEdgeOf, cubies->edge_piece[kEdgeOf[n]]);
    if (cubies->edge_flip[kEdgeOf[n]] != 0) nibbles[28 + n / 4] |= 8 >> (n % 4);
  }
  // The three turns before the last are the cube's own business: U' U U'.
  const std::array<int, 8> turns = {GiikerFace(last.face), last.amount, 4, 3, 4, 1, 4, 3};
  for (int n = 0; n < 8; ++n) nibbles[32 + n] = turns[n];
  std::string bytes(20, '\0');
  for (int n = 0; n < 20; ++n) bytes[n] = static_cast<char>(nibbles[2 * n] << 4 | nibbles[2 * n + 1]);
  if (scramble) {
    for (int n = 0; n < 18; ++n) {
      bytes[n] = static_cast<char>(static_cast<std::uint8_t>(bytes[n]) - kTable[scramble->first + n] -
                                   kTable[scramble->second + n]);
    }
    bytes[18] = static_cast<char>(0xA7);
    bytes[19] = static_cast<char>(scramble->first << 4 | scramble->second);
  }
  return bytes;
}

std::string GoCubeMessage(int type, const std::string& payload) {
  std::string bytes;
  bytes.push_back(0x2A);
  bytes.push_back(static_cast<char>(payload.size() + 4));
  bytes.push_back(static_cast<char>(type));
  bytes += payload;
  unsigned sum = 0;
  for (char c : bytes) sum += static_cast<std::uint8_t>(c);
  bytes.push_back(static_cast<char>(sum & 0xFF));
  bytes += "\r\n";
  return bytes;
}

std::string GoCubeTurns(const std::vector<Move>& turns) {
  std::string payload;
  for (const Move& move : turns) {
    // Blue, green, white, yellow, red, orange: B F U D R L.
    int colour = 0;
    switch (move.face) {
      case Face::kB: colour = 0; break;
      case Face::kF: colour = 1; break;
      case Face::kU: colour = 2; break;
      case Face::kD: colour = 3; break;
      case Face::kR: colour = 4; break;
      case Face::kL: colour = 5; break;
    }
    payload.push_back(static_cast<char>(2 * colour + (move.inverse ? 1 : 0)));
    payload.push_back('\0');
  }
  return GoCubeMessage(1, payload);
}

}  // namespace qaro::test
