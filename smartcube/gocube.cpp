#include "smartcube/gocube.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "smartcube/pieces.h"

namespace qaro::smart {
namespace {

constexpr std::uint8_t kPrefix = 0x2A;
constexpr std::uint8_t kRotationsType = 0x01;
constexpr std::uint8_t kStateType = 0x02;
constexpr std::uint8_t kBatteryType = 0x05;
// Prefix, length, type, checksum and the two closing bytes.
constexpr std::size_t kFraming = 6;

constexpr std::array<Face, 6> kCodeFaces = {Face::kB, Face::kF, Face::kU, Face::kD, Face::kR, Face::kL};

std::uint8_t Byte(std::string_view bytes, std::size_t n) { return static_cast<std::uint8_t>(bytes[n]); }

// The two-phase solver's sticker numbers of a face going round clockwise
// from its top left, and where each of the cube's faces starts that round.
constexpr std::array<int, 8> kRound = {0, 1, 2, 5, 8, 7, 6, 3};
constexpr std::array<int, 6> kRoundStart = {0, 0, 6, 2, 0, 0};

std::optional<CubeState> State(std::string_view payload) {
  if (payload.size() < 54) return std::nullopt;
  std::string facelets(54, ' ');
  for (std::size_t f = 0; f < kCodeFaces.size(); ++f) {
    const std::size_t face = static_cast<std::size_t>(kCodeFaces[f]) * 9;
    auto colour = [&](std::size_t n) {
      const std::uint8_t code = Byte(payload, f * 9 + n);
      return code < kCodeFaces.size() ? kFaceLetters[static_cast<int>(kCodeFaces[code])] : '?';
    };
    facelets[face + 4] = colour(0);
    for (std::size_t i = 0; i < kRound.size(); ++i) facelets[face + kRound[(i + kRoundStart[f]) % 8]] = colour(i + 1);
  }
  return CubeFromFacelets(facelets);
}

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
    case kStateType:
      event.state = State(payload);
      if (!event.state) return Faulty(Fault::kNoise);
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
