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

// Going clockwise round Giiker's corner slot n from its F or B facet, the
// steps to its U or D facet: FRD FUR FLU FDL BDR BRU BUL BLD.
constexpr std::array<int, 8> kUpDownSteps = {2, 1, 2, 1, 1, 2, 1, 2};
// Giiker's edge slots whose flip refers to an F or B sticker where the test
// model refers to a U or D one: DF UF DB UB.
constexpr std::array<int, 12> kFrontBackRefers = {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0};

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
    const int piece = GiikerNumber(kCornerOf, cubies->corner_piece[kCornerOf[n]]) - 1;
    nibbles[n] = piece + 1;
    // The test model turns the piece's U or D sticker clockwise from the
    // slot's; Giiker tells where its F or B sticker is, from the slot's F or
    // B facet, counting the way that meets the U or D facet first.
    const int clockwise = (cubies->corner_twist[kCornerOf[n]] - kUpDownSteps[piece] + kUpDownSteps[n] + 3) % 3;
    const int told = kUpDownSteps[n] == 1 ? clockwise : (3 - clockwise) % 3;
    nibbles[8 + n] = told == 0 ? 3 : told;
  }
  for (int n = 0; n < 12; ++n) {
    const int piece = GiikerNumber(kEdgeOf, cubies->edge_piece[kEdgeOf[n]]) - 1;
    nibbles[16 + n] = piece + 1;
    if ((cubies->edge_flip[kEdgeOf[n]] ^ kFrontBackRefers[piece] ^ kFrontBackRefers[n]) != 0) {
      nibbles[28 + n / 4] |= 8 >> (n % 4);
    }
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

std::string GoCubeState(const Net& net) {
  // Each face in the cube's order, its centre first, then its stickers
  // going round clockwise from where the cube starts that face.
  struct Round {
    Face face;
    std::array<const char*, 9> positions;
  };
  const Round rounds[] = {
      {Face::kB, {"B", "RUB", "UB", "LUB", "LB", "LDB", "DB", "RDB", "RB"}},
      {Face::kF, {"F", "LUF", "UF", "RUF", "RF", "RDF", "DF", "LDF", "LF"}},
      {Face::kU, {"U", "LUF", "LU", "LUB", "UB", "RUB", "RU", "RUF", "UF"}},
      {Face::kD, {"D", "RDF", "RD", "RDB", "DB", "LDB", "LD", "LDF", "DF"}},
      {Face::kR, {"R", "RUF", "RU", "RUB", "RB", "RDB", "RD", "RDF", "RF"}},
      {Face::kL, {"L", "LUB", "LU", "LUF", "LF", "LDF", "LD", "LDB", "LB"}},
  };
  std::string payload;
  for (const Round& round : rounds) {
    for (const char* position : round.positions) {
      const std::optional<Cell> cell = StickerCell(position, round.face);
      if (!cell) throw std::logic_error("no such sticker");
      const char colour = net.At(cell->row, cell->col);
      int code = -1;
      for (int n = 0; n < 6; ++n) {
        const Cell centre = CentreCell(rounds[n].face);
        if (net.At(centre.row, centre.col) == colour) code = n;
      }
      payload.push_back(static_cast<char>(code));
    }
  }
  payload += std::string(6, '\0');
  return GoCubeMessage(2, payload);
}

namespace {

// The key and IV of every GAN generation, the address's bytes (last first)
// added to their first six.
struct GanKey {
  std::array<std::uint8_t, 16> key = {0x01, 0x02, 0x42, 0x28, 0x31, 0x91, 0x16, 0x07,
                                      0x20, 0x05, 0x18, 0x54, 0x42, 0x11, 0x12, 0x53};
  std::array<std::uint8_t, 16> iv = {0x11, 0x03, 0x32, 0x28, 0x21, 0x01, 0x76, 0x27,
                                     0x20, 0x95, 0x78, 0x14, 0x32, 0x12, 0x02, 0x43};
};

// The MoYu AI 2023's own tables.
constexpr GanKey kMoYu = {{0x05, 0x12, 0x02, 0x45, 0x02, 0x01, 0x29, 0x56, 0x12, 0x78, 0x12, 0x76, 0x81, 0x01, 0x08, 0x03},
                          {0x01, 0x44, 0x28, 0x06, 0x86, 0x21, 0x22, 0x28, 0x51, 0x05, 0x08, 0x31, 0x82, 0x02, 0x21, 0x06}};

GanKey KeyFor(const std::string& mac, bool moyu) {
  GanKey k = moyu ? kMoYu : GanKey{};
  for (int i = 0; i < 6; ++i) {
    const int byte = std::stoi(mac.substr(3 * (5 - i), 2), nullptr, 16);
    k.key[i] = static_cast<std::uint8_t>((k.key[i] + byte) % 255);
    k.iv[i] = static_cast<std::uint8_t>((k.iv[i] + byte) % 255);
  }
  return k;
}

// Bits written most significant first into bytes.
class BitWriter {
 public:
  explicit BitWriter(std::size_t size) : bytes_(size, '\0') {}
  void Put(int value, int count) {
    for (int b = count - 1; b >= 0; --b, ++at_) {
      if ((value >> b) & 1) bytes_[at_ / 8] = static_cast<char>(bytes_[at_ / 8] | (0x80 >> (at_ % 8)));
    }
  }
  void Skip(int to) { at_ = to; }
  void Little(long long value, int count) {
    for (int i = 0; i < count; ++i) Put(static_cast<int>((value >> (8 * i)) & 0xFF), 8);
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int at_ = 0;
};

// The pieces of net in the two-phase solver's slots, which are the test
// model's: 7 corners, 7 twists, 11 edges, 11 flips.
void PutPieces(BitWriter& out, const Net& net) {
  const std::optional<CubieState> cubies = ReadCubies(net);
  if (!cubies) throw std::invalid_argument("not a cube");
  for (int n = 0; n < 7; ++n) out.Put(cubies->corner_piece[n], 3);
  for (int n = 0; n < 7; ++n) out.Put(cubies->corner_twist[n], 2);
  for (int n = 0; n < 11; ++n) out.Put(cubies->edge_piece[n], 4);
  for (int n = 0; n < 11; ++n) out.Put(cubies->edge_flip[n], 1);
}

int OneHotFace(Face face) {
  switch (face) {
    case Face::kU: return 2;
    case Face::kR: return 32;
    case Face::kF: return 8;
    case Face::kD: return 1;
    case Face::kL: return 16;
    case Face::kB: return 4;
  }
  return 0;
}

}  // namespace

std::string GanEncrypted(const std::string& mac, const std::string& plain, bool moyu) {
  const GanKey k = KeyFor(mac, moyu);
  std::string bytes = plain;
  auto encrypt_at = [&](std::size_t from) {
    std::array<std::uint8_t, 16> block{};
    for (int i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(bytes[from + i]) ^ k.iv[i];
    block = Aes128Encrypt(k.key, block);
    for (int i = 0; i < 16; ++i) bytes[from + i] = static_cast<char>(block[i]);
  };
  encrypt_at(0);
  if (bytes.size() > 16) encrypt_at(bytes.size() - 16);
  return bytes;
}

std::string GanState(int generation, const std::string& mac, int count, const Net& net) {
  BitWriter out(20);
  switch (generation) {
    case 2:
      out.Put(4, 4);
      out.Put(count & 0xFF, 8);
      break;
    case 3:
      out.Put(0x55, 8);
      out.Put(0x02, 8);
      out.Put(17, 8);
      out.Little(count, 2);
      break;
    default:
      out.Put(0xED, 8);
      out.Put(17, 8);
      out.Little(count, 2);
      break;
  }
  PutPieces(out, net);
  return GanEncrypted(mac, out.bytes());
}

std::string GanBattery(int generation, const std::string& mac, int level) {
  BitWriter out(generation == 3 ? 16 : 20);
  switch (generation) {
    case 2:
      out.Put(9, 4);
      out.Skip(8);
      out.Put(level, 8);
      break;
    case 3:
      out.Put(0x55, 8);
      out.Put(0x10, 8);
      out.Put(1, 8);
      out.Put(level, 8);
      break;
    default:
      // Two bytes of data, the battery the second.
      out.Put(0xEF, 8);
      out.Put(2, 8);
      out.Put(0, 8);
      out.Put(level, 8);
      break;
  }
  return GanEncrypted(mac, out.bytes());
}

std::string GanTurnMessage(int generation, const std::string& mac, int count, Move move, long long clock_ms) {
  BitWriter out(generation == 3 ? 16 : 20);
  if (generation == 3) {
    out.Put(0x55, 8);
    out.Put(0x01, 8);
    out.Put(9, 8);
  } else {
    out.Put(0x01, 8);
    out.Put(9, 8);
  }
  out.Little(clock_ms, 4);
  out.Little(count, 2);
  out.Put(move.inverse ? 1 : 0, 2);
  out.Put(OneHotFace(move.face), 6);
  return GanEncrypted(mac, out.bytes());
}

std::string GanPacket(const std::string& mac, int type, int count, const std::vector<GanTurn>& turns, bool moyu) {
  BitWriter out(20);
  out.Put(type, 4);
  if (!turns.empty()) {
    out.Put(count, 8);
    const std::string faces = "URFDLB";
    for (const GanTurn& turn : turns) out.Put(static_cast<int>(faces.find(FaceLetter(turn.move.face))) * 2 + (turn.move.inverse ? 1 : 0), 5);
    for (const GanTurn& turn : turns) out.Put(turn.time_ms, 16);
  }
  return GanEncrypted(mac, out.bytes(), moyu);
}

}  // namespace qaro::test
