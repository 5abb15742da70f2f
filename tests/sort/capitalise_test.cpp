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
      {"\200AB CD", "\200ab CD"},
      {"ab\201CD", "Ab\201CD"},  // a byte from 80h up ends the word
      {"{AB", "{ab"},
      {"Z[AB", "Z[AB"},  // '[' lies between Z and a
  };
  for (const auto& c : cases) EXPECT_EQ(capitalised(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tarn
