// AES-128 both ways against the worked examples of FIPS-197 (appendix B
// and appendix C.1), and against the tests' own encryption of many blocks.
#include "smartcube/aes128.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/aes_encrypt.h"

namespace qaro::smart {
namespace {

AesBlock Hex(const std::string& hex) {
  AesBlock block{};
  for (int i = 0; i < 16; ++i) block[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  return block;
}

TEST(Aes128Test, TheStandardsExamplesDecrypt) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
      {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Aes128(Hex(c.key)).Decrypt(Hex(c.cipher)), Hex(c.plain));
    EXPECT_EQ(Aes128(Hex(c.key)).Encrypt(Hex(c.plain)), Hex(c.cipher));
    EXPECT_EQ(test::Aes128Encrypt(Hex(c.key), Hex(c.plain)), Hex(c.cipher));
  }
}

TEST(Aes128Test, BothWaysAgreeWithTheTestsOwnEncryption) {
  std::mt19937 random(197);
  for (int round = 0; round < 200; ++round) {
    AesBlock key{};
    AesBlock plain{};
    for (auto& b : key) b = static_cast<std::uint8_t>(random());
    for (auto& b : plain) b = static_cast<std::uint8_t>(random());
    EXPECT_EQ(Aes128(key).Decrypt(test::Aes128Encrypt(key, plain)), plain);
    EXPECT_EQ(Aes128(key).Encrypt(plain), test::Aes128Encrypt(key, plain));
  }
}

}  // namespace
}  // namespace qaro::smart
