// The tests' own AES-128 encryption of one block, written from FIPS-197
// with its S-box as the standard prints it, so that the product's
// decryption (which works its boxes out) is judged by a second account.
#ifndef QARO_TESTS_SUPPORT_AES_ENCRYPT_H_
#define QARO_TESTS_SUPPORT_AES_ENCRYPT_H_

#include <array>
#include <cstdint>

namespace qaro::test {

std::array<std::uint8_t, 16> Aes128Encrypt(const std::array<std::uint8_t, 16>& key,
                                           const std::array<std::uint8_t, 16>& plain);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_AES_ENCRYPT_H_
