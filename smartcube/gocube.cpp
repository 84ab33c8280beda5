#include "smartcube/gocube.h"

#include <array>
#include <cstdint>

namespace qaro::smart {
namespace {

constexpr std::uint8_t kPrefix = 0x2A;
constexpr std::uint8_t kRotationsType = 0x01;
constexpr std::uint8_t kBatteryType = 0x05;
// Prefix, length, type, checksum and the two closing bytes.
constexpr std::size_t kFraming = 6;

constexpr std::array<Face, 6> kCodeFaces = {Face::kB, Face::kF, Face::kU, Face::kD, Face::kR, Face::kL};

std::uint8_t Byte(std::string_view bytes, std::size_t n) { return static_cast<std::uint8_t>(bytes[n]); }

}  // namespace

CubeEvent DecodeGoCube(std::string_view message) {
  if (message.size() < 2) return Faulty(message.empty() || Byte(message, 0) == kPrefix ? Fault::kShort : Fault::kFrame);
  if (Byte(message, 0) != kPrefix) return Faulty(Fault::kFrame);
  const std::size_t size = std::size_t{Byte(message, 1)} + 2;
  if (size < kFraming) return Faulty(Fault::kFrame);
  if (message.size() < size) return Faulty(Fault::kShort);
  if (message.size() > size || Byte(message, size - 2) != 0x0D || Byte(message, size - 1) != 0x0A) {
    return Faulty(Fault::kFrame);
  }
  unsigned sum = 0;
  for (std::size_t n = 0; n + 3 < size; ++n) sum += Byte(message, n);
  if ((sum & 0xFF) != Byte(message, size - 3)) return Faulty(Fault::kChecksum);
  const std::string_view payload = message.substr(3, size - kFraming);
  CubeEvent event;
  switch (Byte(message, 2)) {
    case kRotationsType:
      if (payload.empty() || payload.size() % 2 != 0) return Faulty(Fault::kNoise);
      for (std::size_t n = 0; n < payload.size(); n += 2) {
        const std::uint8_t code = Byte(payload, n);
        if (code >= 2 * kCodeFaces.size()) return Faulty(Fault::kNoise);
        event.turns.push_back({kCodeFaces[code / 2], code % 2 == 0 ? 1 : -1, -1});
      }
      break;
    case kBatteryType:
      if (payload.size() != 1 || Byte(payload, 0) > 100) return Faulty(Fault::kNoise);
      event.battery = Byte(payload, 0);
      break;
    default:
      break;
  }
  return event;
}

}  // namespace qaro::smart
