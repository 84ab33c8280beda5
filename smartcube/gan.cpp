#include "smartcube/gan.h"

#include "smartcube/aes128.h"

namespace qaro::smart {
namespace {

constexpr AesBlock kKey = {0x01, 0x02, 0x42, 0x28, 0x31, 0x91, 0x16, 0x07,
                           0x20, 0x05, 0x18, 0x54, 0x42, 0x11, 0x12, 0x53};
constexpr AesBlock kIv = {0x11, 0x03, 0x32, 0x28, 0x21, 0x01, 0x76, 0x27,
                          0x20, 0x95, 0x78, 0x14, 0x32, 0x12, 0x02, 0x43};
constexpr std::size_t kPacketSize = 20;
constexpr int kGanTurnsType = 2;
constexpr int kQuietTypes[] = {1, 4, 5, 9, 13};
constexpr int kTurnsKept = 7;

AesBlock Salted(AesBlock table, const MacAddress& mac) {
  for (int i = 0; i < 6; ++i) table[i] = static_cast<std::uint8_t>((table[i] + mac[5 - i]) % 255);
  return table;
}

void DecryptAt(std::array<std::uint8_t, kPacketSize>& bytes, std::size_t at, const Aes128Decryptor& aes,
               const AesBlock& iv) {
  AesBlock block{};
  for (int i = 0; i < 16; ++i) block[i] = bytes[at + i];
  block = aes.Decrypt(block);
  for (int i = 0; i < 16; ++i) bytes[at + i] = block[i] ^ iv[i];
}

}  // namespace

GanTurns DecodeGan(std::string_view packet, const MacAddress& mac) {
  GanTurns out;
  if (packet.size() < kPacketSize) {
    out.event = Faulty(Fault::kShort);
    return out;
  }
  if (packet.size() > kPacketSize) {
    out.event = Faulty(Fault::kFrame);
    return out;
  }
  std::array<std::uint8_t, kPacketSize> bytes{};
  for (std::size_t i = 0; i < kPacketSize; ++i) bytes[i] = static_cast<std::uint8_t>(packet[i]);
  const Aes128Decryptor aes(Salted(kKey, mac));
  const AesBlock iv = Salted(kIv, mac);
  DecryptAt(bytes, kPacketSize - 16, aes, iv);
  DecryptAt(bytes, 0, aes, iv);
  auto bits = [&](int from, int count) {
    int value = 0;
    for (int n = from; n < from + count; ++n) value = value << 1 | ((bytes[n / 8] >> (7 - n % 8)) & 1);
    return value;
  };
  const int type = bits(0, 4);
  if (type != kGanTurnsType) {
    for (int quiet : kQuietTypes) {
      if (type == quiet) return out;
    }
    out.event = Faulty(Fault::kNoise);
    return out;
  }
  constexpr Face kFaces[] = {Face::kU, Face::kR, Face::kF, Face::kD, Face::kL, Face::kB};
  out.count = bits(4, 8);
  for (int i = 0; i < kTurnsKept; ++i) {
    const int code = bits(12 + 5 * i, 5);
    if (code >= 12) {
      out.count = -1;
      out.event = Faulty(Fault::kNoise);
      return out;
    }
    out.event.turns.push_back({kFaces[code / 2], code % 2 == 0 ? 1 : -1, bits(47 + 16 * i, 16)});
  }
  return out;
}

}  // namespace qaro::smart
