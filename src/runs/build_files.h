// The two files of an F10 build: tarnapp.htl read and tarn.htm replaced.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "files/file_system.h"
#include "pages/build_outcome.h"

namespace tarn {

/// Loads tarnapp.htl (found by exact name, else ignoring letter case) into
/// `text`, opened for reading only. The text ends at collectedEnd: the
/// first 1Ah byte is dropped with everything after it. `built` when the text is
/// loaded; appendFileTooLarge for a file of more than kMaxFileBytes;
/// cannotReadAppendFile when it cannot be found again or read whole.
BuildOutcome loadAppendFile(FileSystem& files, Memory& memory, std::vector<std::uint8_t>& text);

/// Replaces tarn.htm (found by exact name, else ignoring letter case; created
/// as "tarn.htm" when there is none) whole with `page`. False when it cannot
/// be written: tarn.htm is then as it was. An existing tarn.htm that this
/// user may not write is never replaced.
bool writePage(FileSystem& files, std::span<const std::uint8_t> page);

}  // namespace tarn
