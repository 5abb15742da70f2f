// loadSettings on arbitrary files: the first 20 bytes decide every field,
// the rest is ignored, and what is read encodes back to the file's bytes;
// a file too short to hold the Output word reads as CLASSIC.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "settings/settings_file.h"
#include "support/rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarn::test::Rig rig;
  rig.files.put("tarn.cfg", std::string(reinterpret_cast<const char*>(data), size));
  tarn::loadSettings(rig.files, rig.state.settings);

  auto image = tarn::encodeSettings(rig.state.settings);
  auto defaults = tarn::encodeSettings(tarn::Settings{});
  for (std::size_t i = 0; i < image.size(); ++i) {
    const bool outputWord = i >= tarn::kClassicSettingsBytes;
    const bool fromFile = outputWord ? size >= tarn::kSettingsBytes : i < size;
    std::uint8_t expected = fromFile ? data[i] : defaults[i];
    if (image[i] != expected) std::abort();
  }
  if (!(tarn::decodeSettings(image) == rig.state.settings)) std::abort();
  return 0;
}
