// The first-word capitalisation that both page builders give link texts.
#pragma once

#include <cstdint>
#include <span>

namespace tarn {

/// Rewrites `text` in place: a first byte a to z becomes A to Z (any other
/// first byte stays); the letters that follow it become lower case up to the
/// first byte that is no letter A to Z or a to z; that byte and everything
/// after it stay as they are. "CITY NEWS" becomes "City NEWS", "1ST CHOICE"
/// becomes "1st CHOICE".
void capitaliseFirstWord(std::span<std::uint8_t> text);

}  // namespace tarn
