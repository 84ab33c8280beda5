// AES-128 of single 16-byte blocks (FIPS-197), for the smart cubes that
// encrypt what they send and what they are asked: the inverse cipher reads
// their notifications, the cipher writes the page's requests.
#ifndef QARO_SMARTCUBE_AES128_H_
#define QARO_SMARTCUBE_AES128_H_

#include <array>
#include <cstdint>

namespace qaro::smart {

using AesBlock = std::array<std::uint8_t, 16>;

class Aes128 {
 public:
  explicit Aes128(const AesBlock& key);
  // The plaintext of one block of ciphertext.
  AesBlock Decrypt(const AesBlock& block) const;
  // The ciphertext of one block of plaintext.
  AesBlock Encrypt(const AesBlock& block) const;

 private:
  // The eleven round keys, each column of four bytes in order.
  std::array<AesBlock, 11> round_keys_{};
};

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_AES128_H_
