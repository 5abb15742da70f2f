// The entry-number writer: the decimal text of lastAppNumber, written both
// at the end of an output text and right-aligned into counterDigits.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/state.h"

namespace tarn {

/// The highest number the four-digit field holds.
constexpr std::uint16_t kMaxEntryNumber = 9999;

/// Appends the digits of settings.lastAppNumber (taken as unsigned 16-bit)
/// to `out`, without leading zeros, and puts them right-aligned into
/// counterDigits (places left of them keep what they held);
/// counterDigitsMinusOne becomes the digit count minus one. For 10000 or
/// more nothing is written or changed and the result is false.
bool writeEntryNumber(Settings& settings, std::vector<std::uint8_t>& out);

}  // namespace tarn
