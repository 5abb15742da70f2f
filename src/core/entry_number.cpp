/*
 * Splits the number into four decimal places and sends the significant ones to both destinations
 * in one pass.
 */
#include "core/entry_number.h"

#include "core/limits.h"

namespace tarn {

bool writeEntryNumber(Settings& settings, std::vector<std::uint8_t>& out) {
  // A negative word becomes at least 32768, so the limit refuses it.
  unsigned n = static_cast<std::uint16_t>(settings.lastAppNumber);
  if (n > kMaxEntryNumber) return false;
  int digits = n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1;
  const unsigned place[4] = {n / 1000, n % 1000 / 100, n % 100 / 10, n % 10};
  // For 57, i takes 2 and 3.
  for (int i = 4 - digits; i < 4; ++i) {
    auto digit = static_cast<std::uint8_t>('0' + place[i]);
    out.push_back(digit);
    settings.counterDigits[i] = digit;
  }
  settings.counterDigitsMinusOne = static_cast<std::int16_t>(digits - 1);
  return true;
}

}  // namespace tarn
