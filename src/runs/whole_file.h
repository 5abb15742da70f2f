// Reading a file that the program takes whole, up to the largest it takes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/memory.h"
#include "files/file_system.h"

namespace tarn {

enum class WholeRead {
  read,
  /// The read failed.
  failed,
  /// The file holds more than kMaxFileBytes.
  tooLarge,
};

/// Reads the file that find() gave as `found` into `text`, replacing its
/// contents. `text` is given room for the size found (kMaxFileBytes at the
/// most) and one byte more, through `memory`; reading one byte past the
/// limit tells a file that is too large, or grew since it was found, from
/// one that fits, and `text` then holds that one byte more.
WholeRead readWholeFile(FileSystem& files, Memory& memory, const FoundFile& found,
                        std::vector<std::uint8_t>& text);

}  // namespace tarn
