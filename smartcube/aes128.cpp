#include "smartcube/aes128.h"

#include <utility>

namespace qaro::smart {
namespace {

constexpr std::uint8_t Times2(std::uint8_t a) {
  return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1B : 0x00));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (; b != 0; b >>= 1, a = Times2(a)) {
    if ((b & 1) != 0) product ^= a;
  }
  return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t a, int n) {
  return static_cast<std::uint8_t>((a << n) | (a >> (8 - n)));
}

// The S-box worked out as the standard defines it (the multiplicative
// inverse in GF(2^8), then the affine map), so that no table of 256 numbers
// can hold a slip; and its inverse.
struct Boxes {
  std::array<std::uint8_t, 256> forward{};
  std::array<std::uint8_t, 256> inverse{};
};

constexpr Boxes MakeBoxes() {
  // Powers of the generator 3 reach every nonzero element; the inverse of
  // 3^k is 3^(255 - k).
  std::array<std::uint8_t, 255> power{};
  std::array<int, 256> log{};
  std::uint8_t p = 1;
  for (int k = 0; k < 255; ++k) {
    power[k] = p;
    log[p] = k;
    p = static_cast<std::uint8_t>(p ^ Times2(p));
  }
  Boxes boxes;
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t inverse = x == 0 ? 0 : power[(255 - log[x]) % 255];
    const std::uint8_t s = inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^ RotateLeft(inverse, 3) ^
                           RotateLeft(inverse, 4) ^ 0x63;
    boxes.forward[x] = s;
    boxes.inverse[s] = static_cast<std::uint8_t>(x);
  }
  return boxes;
}

constexpr Boxes kBoxes = MakeBoxes();

void AddRoundKey(AesBlock& state, const AesBlock& key) {
  for (int i = 0; i < 16; ++i) state[i] ^= key[i];
}

// Byte i of the state is row i % 4 of column i / 4; row r was shifted left
// by r columns, so it goes back right.
void InverseShiftAndSubstitute(AesBlock& state) {
  AesBlock out{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      out[((column + row) % 4) * 4 + row] = kBoxes.inverse[state[column * 4 + row]];
    }
  }
  state = out;
}

void SubstituteAndShift(AesBlock& state) {
  AesBlock out{};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      out[column * 4 + row] = kBoxes.forward[state[((column + row) % 4) * 4 + row]];
    }
  }
  state = out;
}

void MixColumns(AesBlock& state) {
  for (int column = 0; column < 4; ++column) {
    std::uint8_t* c = &state[column * 4];
    const std::uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
    c[0] = Multiply(a0, 2) ^ Multiply(a1, 3) ^ a2 ^ a3;
    c[1] = a0 ^ Multiply(a1, 2) ^ Multiply(a2, 3) ^ a3;
    c[2] = a0 ^ a1 ^ Multiply(a2, 2) ^ Multiply(a3, 3);
    c[3] = Multiply(a0, 3) ^ a1 ^ a2 ^ Multiply(a3, 2);
  }
}

void InverseMixColumns(AesBlock& state) {
  for (int column = 0; column < 4; ++column) {
    std::uint8_t* c = &state[column * 4];
    const std::uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
    c[0] = Multiply(a0, 14) ^ Multiply(a1, 11) ^ Multiply(a2, 13) ^ Multiply(a3, 9);
    c[1] = Multiply(a0, 9) ^ Multiply(a1, 14) ^ Multiply(a2, 11) ^ Multiply(a3, 13);
    c[2] = Multiply(a0, 13) ^ Multiply(a1, 9) ^ Multiply(a2, 14) ^ Multiply(a3, 11);
    c[3] = Multiply(a0, 11) ^ Multiply(a1, 13) ^ Multiply(a2, 9) ^ Multiply(a3, 14);
  }
}

}  // namespace

Aes128::Aes128(const AesBlock& key) {
  round_keys_[0] = key;
  std::uint8_t round_constant = 1;
  for (int round = 1; round <= 10; ++round) {
    const AesBlock& before = round_keys_[round - 1];
    AesBlock& next = round_keys_[round];
    // The last word, rotated by one byte and substituted, with the round's
    // constant on its first byte.
    std::array<std::uint8_t, 4> word = {kBoxes.forward[before[13]], kBoxes.forward[before[14]],
                                        kBoxes.forward[before[15]], kBoxes.forward[before[12]]};
    word[0] ^= round_constant;
    round_constant = Times2(round_constant);
    for (int i = 0; i < 16; ++i) {
      next[i] = before[i] ^ (i < 4 ? word[i] : next[i - 4]);
    }
  }
}

AesBlock Aes128::Decrypt(const AesBlock& block) const {
  AesBlock state = block;
  AddRoundKey(state, round_keys_[10]);
  for (int round = 9; round >= 1; --round) {
    InverseShiftAndSubstitute(state);
    AddRoundKey(state, round_keys_[round]);
    InverseMixColumns(state);
  }
  InverseShiftAndSubstitute(state);
  AddRoundKey(state, round_keys_[0]);
  return state;
}

AesBlock Aes128::Encrypt(const AesBlock& block) const {
  AesBlock state = block;
  AddRoundKey(state, round_keys_[0]);
  for (int round = 1; round <= 9; ++round) {
    SubstituteAndShift(state);
    MixColumns(state);
    AddRoundKey(state, round_keys_[round]);
  }
  SubstituteAndShift(state);
  AddRoundKey(state, round_keys_[10]);
  return state;
}

}  // namespace qaro::smart
