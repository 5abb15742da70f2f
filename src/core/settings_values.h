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
  std::int16_t outputStyle = 0;
  bool operator==(const Settings&) const = default;
};

/// Whether an option word means YES: only kYes does.
inline bool isYes(std::int16_t option) { return option == kYes; }

/// The link type that reads every link in any HTML form, the page as
/// written; the highest of the link types, which run from 0.
constexpr std::int16_t kEveryLinkType = 5;
/// How many link types there are.
constexpr std::int16_t kLinkTypes = kEveryLinkType + 1;

/// The link type after `urlType`, as F9 steps through them: 0 to
/// kEveryLinkType, then 0 again; a value below 0 steps up by one.
constexpr std::int16_t nextLinkType(std::int16_t urlType) {
  return static_cast<std::int16_t>(urlType + 1 >= kLinkTypes ? 0 : urlType + 1);
}

/// The Output word for CLASSIC: the DOS program's files, byte for byte.
constexpr std::int16_t kClassicStyle = 0;
/// The Output word for TODAY: link lines collected once each, and pages a
/// site can use as they stand. Every value but this one works as CLASSIC.
constexpr std::int16_t kTodayStyle = 1;

/// Whether an Output word means TODAY: only kTodayStyle does.
inline bool isToday(std::int16_t outputStyle) { return outputStyle == kTodayStyle; }

/// The Output word after `outputStyle`, as F7 toggles it.
constexpr std::int16_t nextOutputStyle(std::int16_t outputStyle) {
  return outputStyle == kTodayStyle ? kClassicStyle : kTodayStyle;
}

/// Sets 'Site Search' to `option`; YES also sets Compress NO, since the
/// search page is never compressed.
inline void setSiteSearch(Settings& settings, std::int16_t option) {
  settings.siteSearchOption = option;
  if (isYes(option)) settings.compressOption = kNo;
}

}  // namespace tarn
