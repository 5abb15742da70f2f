// The figures that bound what the program takes in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarn {

/// The largest page, and the largest append file, that the program takes:
/// 16 MiB less one byte.
constexpr std::size_t kMaxFileBytes = 16777215;

/// The highest entry number: the settings file keeps four digits.
constexpr std::uint16_t kMaxEntryNumber = 9999;

/// The highest Last APP that --last-app takes: the one that numbers the
/// next entry kMaxEntryNumber + 1, which refuses the page.
constexpr int kMaxLastApp = kMaxEntryNumber + 1;

}  // namespace tarn
