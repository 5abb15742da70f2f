#include "sort/capitalise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarn {
namespace {

std::string capitalised(std::string text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  capitaliseFirstWord(bytes);
  return {bytes.begin(), bytes.end()};
}

TEST(CapitaliseFirstWord, OnlyTheFirstWordChanges) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"CITY NEWS", "City NEWS"},
      {"the weekly post", "The weekly post"},
      {"1ST CHOICE", "1st CHOICE"},
      {"mcDONALD's place", "Mcdonald's place"},
      {" LEADING blank", " leading blank"},  // any first byte starts the word
      {"ABC\r", "Abc\r"},
      {"x", "X"},
      {"", ""},
      // A word that holds a byte from 80h on stays whole: "サービス" in
      // Shift_JIS (83 54 81 5B ...), "CAFÉ" in UTF-8, a lead byte first.
      {"\x83\x54\x81\x5b\x83\x72 AB", "\x83\x54\x81\x5b\x83\x72 AB"},
      {"CAF\xc3\x89 BAR", "CAF\xc3\x89 BAR"},
      {"\200AB CD", "\200AB CD"},
      {"ab\201CD", "ab\201CD"},
      {"AB \201CD", "Ab \201CD"},  // only the first word counts
      {"{AB", "{ab"},
      {"Z[AB", "Z[AB"},  // '[' lies between Z and a
  };
  for (const auto& c : cases) EXPECT_EQ(capitalised(c.in), c.out) << c.in;
}

TEST(CapitalisePrefix, GivesTheFirstBytesOfTheCapitalisedText) {
  for (const std::string text : {"CITY NEWS", "CITY\xc3\x89", "ab", "\x83\x54\x81"}) {
    const std::vector<std::uint8_t> whole(text.begin(), text.end());
    for (std::size_t k = 0; k <= text.size(); ++k) {
      std::vector<std::uint8_t> prefix(text.begin(), text.begin() + static_cast<long>(k));
      capitalisePrefix(prefix, whole);
      EXPECT_EQ(std::string(prefix.begin(), prefix.end()), capitalised(text).substr(0, k)) << text;
    }
  }
}

}  // namespace
}  // namespace tarn
