// The entry-number writer: the decimal text of lastAppNumber, written both
// at the end of an output text and right-aligned into counterDigits.
#pragma once

#include <cstdint>
#include <vector>

#include "core/settings_values.h"

namespace tarn {

/// Appends the digits of settings.lastAppNumber (taken as unsigned 16-bit)
/// to `out`, without leading zeros, and puts them right-aligned into
/// counterDigits (places left of them keep what they held);
/// counterDigitsMinusOne becomes the digit count minus one. Above
/// kMaxEntryNumber nothing is written or changed and the result is false.
/// `out` grows by at most four bytes; the caller reserves them.
bool writeEntryNumber(Settings& settings, std::vector<std::uint8_t>& out);

}  // namespace tarn
