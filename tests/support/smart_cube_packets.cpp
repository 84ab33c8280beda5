#include "tests/support/smart_cube_packets.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "tests/support/aes_encrypt.h"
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

std::string GanPacket(const std::string& mac, int type, int count, const std::vector<GanTurn>& turns) {
  std::array<std::uint8_t, 16> key = {0x01, 0x02, 0x42, 0x28, 0x31, 0x91, 0x16, 0x07,
                                      0x20, 0x05, 0x18, 0x54, 0x42, 0x11, 0x12, 0x53};
  std::array<std::uint8_t, 16> iv = {0x11, 0x03, 0x32, 0x28, 0x21, 0x01, 0x76, 0x27,
                                     0x20, 0x95, 0x78, 0x14, 0x32, 0x12, 0x02, 0x43};
  // The address's bytes, last first, go onto the tables' first six.
  for (int i = 0; i < 6; ++i) {
    const int byte = std::stoi(mac.substr(3 * (5 - i), 2), nullptr, 16);
    key[i] = static_cast<std::uint8_t>((key[i] + byte) % 255);
    iv[i] = static_cast<std::uint8_t>((iv[i] + byte) % 255);
  }
  std::array<std::uint8_t, 20> bytes{};
  int at = 0;
  auto put = [&](int value, int count_bits) {
    for (int b = count_bits - 1; b >= 0; --b, ++at) {
      if ((value >> b) & 1) bytes[at / 8] |= static_cast<std::uint8_t>(0x80 >> (at % 8));
    }
  };
  put(type, 4);
  if (!turns.empty()) {
    put(count, 8);
    const std::string faces = "URFDLB";
    for (const GanTurn& turn : turns) put(static_cast<int>(faces.find(FaceLetter(turn.move.face))) * 2 + (turn.move.inverse ? 1 : 0), 5);
    for (const GanTurn& turn : turns) put(turn.time_ms, 16);
  }
  auto encrypt_at = [&](int from) {
    std::array<std::uint8_t, 16> block{};
    for (int i = 0; i < 16; ++i) block[i] = bytes[from + i] ^ iv[i];
    block = Aes128Encrypt(key, block);
    for (int i = 0; i < 16; ++i) bytes[from + i] = block[i];
  };
  encrypt_at(0);
  encrypt_at(4);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace qaro::test
