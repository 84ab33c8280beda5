// AES-128 decryption of single 16-byte blocks (FIPS-197), for the smart
// cubes that encrypt what they send. Only the inverse cipher is needed: the
// page never sends such a cube anything encrypted.
#ifndef QARO_SMARTCUBE_AES128_H_
#define QARO_SMARTCUBE_AES128_H_

#include <array>
#include <cstdint>

namespace qaro::smart {

using AesBlock = std::array<std::uint8_t, 16>;

class Aes128Decryptor {
 public:
  explicit Aes128Decryptor(const AesBlock& key);
  // The plaintext of one block of ciphertext.
  AesBlock Decrypt(const AesBlock& block) const;

 private:
  // The eleven round keys, each column of four bytes in order.
  std::array<AesBlock, 11> round_keys_{};
};

}  // namespace qaro::smart

#endif  // QARO_SMARTCUBE_AES128_H_
