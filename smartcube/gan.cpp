#include "smartcube/gan.h"

#include <numeric>

#include "smartcube/aes128.h"
#include "smartcube/pieces.h"

namespace qaro::smart {
namespace {

constexpr AesBlock kKey = {0x01, 0x02, 0x42, 0x28, 0x31, 0x91, 0x16, 0x07,
                           0x20, 0x05, 0x18, 0x54, 0x42, 0x11, 0x12, 0x53};
constexpr AesBlock kIv = {0x11, 0x03, 0x32, 0x28, 0x21, 0x01, 0x76, 0x27,
                          0x20, 0x95, 0x78, 0x14, 0x32, 0x12, 0x02, 0x43};
constexpr AesBlock kMoYuKey = {0x05, 0x12, 0x02, 0x45, 0x02, 0x01, 0x29, 0x56,
                               0x12, 0x78, 0x12, 0x76, 0x81, 0x01, 0x08, 0x03};
constexpr AesBlock kMoYuIv = {0x01, 0x44, 0x28, 0x06, 0x86, 0x21, 0x22, 0x28,
                              0x51, 0x05, 0x08, 0x31, 0x82, 0x02, 0x21, 0x06};
constexpr std::size_t kBlock = 16;
constexpr std::size_t kSecondSize = 20;
constexpr int kTurnsKept = 7;
constexpr std::uint8_t kThirdMagic = 0x55;

constexpr Face kFaces[] = {Face::kU, Face::kR, Face::kF, Face::kD, Face::kL, Face::kB};
// The third and fourth generations' face bits, in the order of kFaces.
constexpr int kFaceBits[] = {2, 32, 8, 1, 16, 4};

// The two-phase solver's slots, which the state messages number.
constexpr SlotPlaces kSolverSlots = {
    {PositionNamed("RUF"), PositionNamed("LUF"), PositionNamed("LUB"), PositionNamed("RUB"), PositionNamed("RDF"),
     PositionNamed("LDF"), PositionNamed("LDB"), PositionNamed("RDB")},
    {PositionNamed("RU"), PositionNamed("UF"), PositionNamed("LU"), PositionNamed("UB"), PositionNamed("RD"),
     PositionNamed("DF"), PositionNamed("LD"), PositionNamed("DB"), PositionNamed("RF"), PositionNamed("LF"),
     PositionNamed("LB"), PositionNamed("RB")},
};

struct Cipher {
  Aes128 aes;
  AesBlock iv;
};

Cipher CipherFor(GanGeneration generation, const MacAddress& mac) {
  const bool moyu = generation == GanGeneration::kSecondMoYu;
  AesBlock key = moyu ? kMoYuKey : kKey;
  AesBlock iv = moyu ? kMoYuIv : kIv;
  for (int i = 0; i < 6; ++i) {
    key[i] = static_cast<std::uint8_t>((key[i] + mac[5 - i]) % 255);
    iv[i] = static_cast<std::uint8_t>((iv[i] + mac[5 - i]) % 255);
  }
  return {Aes128(key), iv};
}

void DecryptAt(std::vector<std::uint8_t>& bytes, std::size_t at, const Cipher& cipher) {
  AesBlock block{};
  for (std::size_t i = 0; i < kBlock; ++i) block[i] = bytes[at + i];
  block = cipher.aes.Decrypt(block);
  for (std::size_t i = 0; i < kBlock; ++i) bytes[at + i] = block[i] ^ cipher.iv[i];
}

void EncryptAt(std::string& bytes, std::size_t at, const Cipher& cipher) {
  AesBlock block{};
  for (std::size_t i = 0; i < kBlock; ++i) block[i] = static_cast<std::uint8_t>(bytes[at + i]) ^ cipher.iv[i];
  block = cipher.aes.Encrypt(block);
  for (std::size_t i = 0; i < kBlock; ++i) bytes[at + i] = static_cast<char>(block[i]);
}

// The plaintext read in bits, most significant first; a read past its end
// gives 0 and is remembered, since the message was then cut short.
class Bits {
 public:
  explicit Bits(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  int At(int from, int count) {
    int value = 0;
    for (int n = from; n < from + count; ++n) {
      const std::size_t byte = static_cast<std::size_t>(n / 8);
      if (byte >= bytes_.size()) {
        short_ = true;
        return 0;
      }
      value = value << 1 | ((bytes_[byte] >> (7 - n % 8)) & 1);
    }
    return value;
  }
  // The little-endian number in count bytes from byte at.
  long long Little(int at, int count) {
    long long value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | At(8 * (at + i), 8);
    return value;
  }
  bool Short() const { return short_; }

 private:
  std::vector<std::uint8_t> bytes_;
  bool short_ = false;
};

// The pieces from bit at: corner numbers, twists, edge numbers, flips.
std::optional<CubeState> StateAt(Bits& bits, int at) {
  SlotState slots;
  for (int i = 0; i < 7; ++i) {
    slots.corner[i] = bits.At(at + 3 * i, 3);
    slots.twist[i] = bits.At(at + 21 + 2 * i, 2);
  }
  for (int i = 0; i < 11; ++i) {
    slots.edge[i] = bits.At(at + 35 + 4 * i, 4);
    slots.flip[i] = bits.At(at + 79 + i, 1);
  }
  auto sum = [](const auto& values, int count) { return std::accumulate(values.begin(), values.begin() + count, 0); };
  slots.corner[7] = 28 - sum(slots.corner, 7);
  slots.twist[7] = (3 - sum(slots.twist, 7) % 3) % 3;
  slots.edge[11] = 66 - sum(slots.edge, 11);
  slots.flip[11] = sum(slots.flip, 11) % 2;
  return CubeFromSlots(kSolverSlots, slots);
}

GanHeard State(Bits& bits, int count, int at) {
  GanHeard out;
  out.event.state = StateAt(bits, at);
  if (!out.event.state) out.event = Faulty(Fault::kNoise);
  else out.count = count;
  return out;
}

GanHeard Battery(int level) {
  GanHeard out;
  // A full cube on its charger may say more than it can hold.
  out.event.battery = level > 100 ? 100 : level;
  return out;
}

GanHeard Noise() { return {-1, Faulty(Fault::kNoise)}; }

GanHeard Second(Bits& bits) {
  switch (bits.At(0, 4)) {
    case 2: {
      GanHeard out;
      out.count = bits.At(4, 8);
      for (int i = 0; i < kTurnsKept; ++i) {
        const int code = bits.At(12 + 5 * i, 5);
        if (code >= 12) return Noise();
        out.event.turns.push_back({kFaces[code / 2], code % 2 == 0 ? 1 : -1, bits.At(47 + 16 * i, 16)});
      }
      return out;
    }
    case 4: return State(bits, bits.At(4, 8), 12);
    case 9: return Battery(bits.At(8, 8));
    case 1:
    case 5:
    case 13: return {};
    default: return Noise();
  }
}

// A turn of the third and fourth generations: direction and face from bit
// at, with the turn count and the cube's clock.
GanHeard OneTurn(Bits& bits, int at, long long count, long long clock) {
  const int direction = bits.At(at, 2);
  const int face = bits.At(at + 2, 6);
  for (int f = 0; f < 6; ++f) {
    if (kFaceBits[f] == face && direction < 2) {
      GanHeard out;
      out.count = static_cast<int>(count & 0xFF);
      out.event.turns.push_back({kFaces[f], direction == 0 ? 1 : -1, static_cast<int>(clock & 0x7FFFFFFF)});
      return out;
    }
  }
  return Noise();
}

GanHeard Third(Bits& bits) {
  if (bits.At(0, 8) != kThirdMagic || bits.At(16, 8) == 0) return Noise();
  switch (bits.At(8, 8)) {
    case 0x01: return OneTurn(bits, 72, bits.Little(7, 2), bits.Little(3, 4));
    case 0x02: return State(bits, static_cast<int>(bits.Little(3, 2) & 0xFF), 40);
    case 0x10: return Battery(bits.At(24, 8));
    case 0x06:
    case 0x07:
    case 0x11: return {};
    default: return Noise();
  }
}

GanHeard Fourth(Bits& bits) {
  const int type = bits.At(0, 8);
  switch (type) {
    case 0x01: return OneTurn(bits, 64, bits.Little(6, 2), bits.Little(2, 4));
    case 0xED: return State(bits, static_cast<int>(bits.Little(2, 2) & 0xFF), 32);
    case 0xEF: return Battery(bits.At(8 + 8 * bits.At(8, 8), 8));
    case 0xD1:
    case 0xEA:
    case 0xEC: return {};
    default: return type >= 0xFA && type <= 0xFE ? GanHeard{} : Noise();
  }
}

}  // namespace

GanHeard DecodeGan(GanGeneration generation, std::string_view message, const MacAddress& mac) {
  const bool second = generation == GanGeneration::kSecond || generation == GanGeneration::kSecondMoYu;
  if (message.size() < (second ? kSecondSize : kBlock)) return {-1, Faulty(Fault::kShort)};
  if (second && message.size() > kSecondSize) return {-1, Faulty(Fault::kFrame)};
  std::vector<std::uint8_t> bytes(message.begin(), message.end());
  const Cipher cipher = CipherFor(generation, mac);
  if (bytes.size() > kBlock) DecryptAt(bytes, bytes.size() - kBlock, cipher);
  DecryptAt(bytes, 0, cipher);
  Bits bits(std::move(bytes));
  GanHeard out = second ? Second(bits) : generation == GanGeneration::kThird ? Third(bits) : Fourth(bits);
  if (bits.Short()) return {-1, Faulty(Fault::kShort)};
  return out;
}

std::array<std::string, 2> GanRequests(GanGeneration generation, const MacAddress& mac) {
  std::array<std::string, 2> requests;
  switch (generation) {
    case GanGeneration::kSecond:
    case GanGeneration::kSecondMoYu:
      requests = {std::string(1, '\x04'), std::string(1, '\x09')};
      for (std::string& r : requests) r.resize(20, '\0');
      break;
    case GanGeneration::kThird:
      requests = {std::string("\x68\x01", 2), std::string("\x68\x07", 2)};
      for (std::string& r : requests) r.resize(16, '\0');
      break;
    case GanGeneration::kFourth:
      requests = {std::string("\xDD\x04\x00\xED", 4), std::string("\xDD\x04\x00\xEF", 4)};
      for (std::string& r : requests) r.resize(20, '\0');
      break;
  }
  const Cipher cipher = CipherFor(generation, mac);
  for (std::string& r : requests) {
    EncryptAt(r, 0, cipher);
    if (r.size() > kBlock) EncryptAt(r, r.size() - kBlock, cipher);
  }
  return requests;
}

std::optional<MacAddress> GanAdvertisedMac(std::string_view manufacturer_data) {
  const std::size_t end = manufacturer_data.size() < 9 ? manufacturer_data.size() : 9;
  if (end < 6) return std::nullopt;
  MacAddress mac{};
  for (std::size_t i = 0; i < 6; ++i) mac[i] = static_cast<std::uint8_t>(manufacturer_data[end - 1 - i]);
  return mac;
}

}  // namespace qaro::smart
