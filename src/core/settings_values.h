// The settings that the main screen changes and tarn.cfg keeps.
#pragma once

#include <array>
#include <cstdint>

namespace tarn {

/// The word a YES/NO option holds for YES. Only this value means YES.
constexpr std::int16_t kYes = 0;
/// The word a YES/NO option holds for NO; every other value works as NO too.
constexpr std::int16_t kNo = 1;

/// The saved settings. Words are signed and taken as they are; the YES/NO
/// options hold kYes or kNo.
struct Settings {
  std::int16_t lastAppNumber = 0;
  std::int16_t urlWordOption = kNo;
  std::int16_t siteSearchOption = kNo;
  std::int16_t appendOption = kYes;
  std::array<std::uint8_t, 4> counterDigits{'0', '0', '0', '0'};
  std::int16_t counterDigitsMinusOne = 0;
  std::int16_t compressOption = kNo;
  std::int16_t urlType = 4;
  bool operator==(const Settings&) const = default;
};

/// Whether an option word means YES: only kYes does.
inline bool isYes(std::int16_t option) { return option == kYes; }

}  // namespace tarn
