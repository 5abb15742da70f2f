/*
 * Compares SHA-256 digests, Base64 text and the hash source built from both with known values.
 */
#include "pages/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace tarn {
namespace {

// Writes the high half of each byte first, as the expected digests are written.
std::string hex(const std::array<std::uint8_t, 32>& digest) {
  std::string out;
  for (std::uint8_t byte : digest) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

// FIPS 180-4's examples and lengths around the block's edges, where the
// length in bits takes one block or spills into a second.
TEST(Sha256, GivesTheKnownDigests) {
  // Padding adds one byte and an eight-byte length: 55 + 1 + 8 fills one block of 64 exactly,
  // while 56 needs a second.
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(hex(sha256(c.message)), c.digest) << c.message.size();
}

TEST(Sha256, Base64PadsToFour) {
  // One byte left over gives two digits and "==", two give three and "=". The last case reaches
  // '/', the digit for 63.
  const struct {
    const char* bytes;
    const char* coded;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& c : cases) EXPECT_EQ(base64(c.bytes), c.coded) << c.bytes;
  // The Base64 is made from the 32 raw digest bytes, not from their hex form: e3 b0 c4 becomes
  // "47DE". The apostrophes are part of the source.
  EXPECT_EQ(hashSource(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

}  // namespace
}  // namespace tarn
