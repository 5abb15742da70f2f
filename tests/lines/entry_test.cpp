/*
 * Checks how numbers are given to entries and what is recorded afterwards. EntryNumbers counts up
 * and refuses what passes its limit; afterEntries takes the count given and brings the last number
 * and its stored digits up to date.
 */
#include "lines/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarn {
namespace {

std::string digitsOf(const Settings& settings) {
  return {settings.counterDigits.begin(), settings.counterDigits.end()};
}

TEST(AfterEntries, RecordsTheLastNumberRightAlignedAsTarnCfgKeepsIt) {
  const struct {
    const char* what;
    std::int16_t lastApp;
    const char* digitsBefore;
    std::uint16_t given;
    std::int16_t lastAfter;
    const char* digitsAfter;
    // The number of digits in the last number, less one, and not the count of entries: 1000 gives
    // 3 and 11 gives 1.
    std::int16_t countLessOne;
  } cases[] = {
      {"none given leaves all as it was", 41, "9941", 0, 41, "9941", 0},
      {"one digit keeps the places left of it", 0, "1234", 7, 7, "1237", 0},
      {"into two digits", 9, "0009", 2, 11, "0011", 1},
      {"into four digits", 997, "0997", 3, 1000, "1000", 3},
      {"a Last APP of -1 numbers from 0", -1, "0000", 1, 0, "0000", 0},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.lastAppNumber = c.lastApp;
    // The four places keep what the new number does not reach: 7 over "1234" gives "1237".
    std::copy_n(c.digitsBefore, 4, settings.counterDigits.begin());
    const Settings after = afterEntries(settings, c.given);
    EXPECT_EQ(after.lastAppNumber, c.lastAfter) << c.what;
    EXPECT_EQ(digitsOf(after), c.digitsAfter) << c.what;
    EXPECT_EQ(after.counterDigitsMinusOne, c.countLessOne) << c.what;
  }
}

TEST(EntryNumbers, CountOnUnsignedUpToTheLimit) {
  EntryNumbers numbers(9998);
  EXPECT_TRUE(numbers.next());
  std::vector<std::uint8_t> out;
  numbers.put(out);
  EXPECT_EQ(std::string(out.begin(), out.end()), "9999");
  EXPECT_FALSE(numbers.next());  // 10000 refuses the run, and counts as given
  EXPECT_EQ(numbers.given(), 2);

  EntryNumbers wrapping(-2);  // 65534 as unsigned 16-bit
  EXPECT_FALSE(wrapping.next());
  // The refused 65535 was taken all the same, so this call goes on from it.
  EXPECT_TRUE(wrapping.next());  // 65535 + 1 is 0
  EXPECT_EQ(wrapping.last(), 0);
}

}  // namespace
}  // namespace tarn
