/*
 * Converts the settings to and from a fixed 20-byte image and moves that image between memory and
 * disk. Encoding and decoding share the same offsets, so a field moved in one must move in the
 * other.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/file_names.h"

namespace tarn {

namespace {

// Going through the unsigned type keeps the bit pattern of negative values: -2 is 0xFFFE and is
// stored as FE, FF.
void putWord(std::uint8_t* at, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  at[0] = static_cast<std::uint8_t>(bits & 0xFF);
  at[1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getWord(const std::uint8_t* at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

}  // namespace

std::array<std::uint8_t, kSettingsBytes> encodeSettings(const Settings& s) {
  std::array<std::uint8_t, kSettingsBytes> image{};
  putWord(&image[0], s.lastAppNumber);
  putWord(&image[2], s.urlWordOption);
  putWord(&image[4], s.siteSearchOption);
  putWord(&image[6], s.appendOption);
  std::copy(s.counterDigits.begin(), s.counterDigits.end(), image.begin() + 8);
  putWord(&image[12], s.counterDigitsMinusOne);
  putWord(&image[14], s.compressOption);
  putWord(&image[16], s.urlType);
  putWord(&image[18], s.outputStyle);
  return image;
}

Settings decodeSettings(std::span<const std::uint8_t> bytes) {
  // The default image lies underneath, so a short file overrides only the bytes it has. With 3
  // bytes, lastAppNumber comes from the file, and urlWordOption gets its low byte from the file
  // and its high byte from the default.
  std::array<std::uint8_t, kSettingsBytes> image = encodeSettings(Settings{});
  std::copy_n(bytes.begin(), std::min(bytes.size(), kSettingsBytes), image.begin());
  Settings s;
  s.lastAppNumber = getWord(&image[0]);
  s.urlWordOption = getWord(&image[2]);
  s.siteSearchOption = getWord(&image[4]);
  s.appendOption = getWord(&image[6]);
  std::copy_n(image.begin() + 8, 4, s.counterDigits.begin());
  s.counterDigitsMinusOne = getWord(&image[12]);
  s.compressOption = getWord(&image[14]);
  s.urlType = getWord(&image[16]);
  // The file's length decides here, not the merged image: 19 bytes hold only half the word, so
  // that half is ignored and the style is CLASSIC.
  s.outputStyle = bytes.size() < kSettingsBytes ? kClassicStyle : getWord(&image[18]);
  return s;
}

void loadSettings(FileSystem& files, Settings& settings) {
  FoundFile found = files.find(kSettingsFileName);
  if (found.status != FsStatus::Ok) return;
  if (!files.writable(found.path)) return;
  std::vector<std::uint8_t> bytes;
  // A read that fails part-way keeps what came before the failure; a failed
  // open reads nothing, which decodes as the defaults.
  files.read(found.path, kSettingsBytes, bytes);
  settings = decodeSettings(bytes);
}

void saveSettings(FileSystem& files, const Settings& settings) {
  FoundFile found = files.find(kSettingsFileName);
  // Only a failed look-up stops the save; a file that is not there goes on and is created under
  // its usual name.
  if (found.status == FsStatus::Failed) return;
  auto image = encodeSettings(settings);
  files.replace(found.pathToWrite(kSettingsFileName), image);
}

}  // namespace tarn
