// The settings file tarn.cfg: twenty bytes, nine little-endian fields,
// read once at start-up and written once at the end of an extraction run.
// The first eighteen are the DOS program's; a reader of those alone finds
// them where they always stood.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/settings_values.h"
#include "files/file_system.h"

namespace tarn {

constexpr std::size_t kSettingsBytes = 20;
/// The bytes before outputStyle: a file of fewer than kSettingsBytes holds
/// no Output word and reads as CLASSIC.
constexpr std::size_t kClassicSettingsBytes = 18;

/// The file image of `settings`: lastAppNumber, urlWordOption,
/// siteSearchOption, appendOption, counterDigits, counterDigitsMinusOne,
/// compressOption, urlType, outputStyle, words low byte first.
std::array<std::uint8_t, kSettingsBytes> encodeSettings(const Settings& settings);

/// The settings that `bytes` hold. Bytes past 20 are ignored; bytes that a
/// short file lacks are taken from the image of the start-up defaults, and
/// one shorter than 20 bytes reads as CLASSIC.
/// Values are taken as they are, none brought into range.
Settings decodeSettings(std::span<const std::uint8_t> bytes);

/// Reads tarn.cfg into `settings`. A file that is missing, cannot be found,
/// or cannot be opened for writing leaves the settings as they are; a read
/// that fails part-way counts as the file ending there. Silent.
void loadSettings(FileSystem& files, Settings& settings);

/// Writes `settings` to tarn.cfg, replacing it whole. Every failure is
/// silent and leaves the old file as it was.
void saveSettings(FileSystem& files, const Settings& settings);

}  // namespace tarn
