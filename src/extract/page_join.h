// The source page as the link types read it: joined into one line for the
// classic types, as written for link type 5.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarn {

/// Joins `page` into one line, replacing the contents of `text`: bytes below
/// 32 are dropped; a line end (CR or LF) is dropped together with every byte
/// after it up to the next byte above 32, which is kept; bytes 32 to 255 are
/// kept as they are. Returns the line-break flag: true when a CR or LF stands
/// at an offset smaller than the page length minus 2. `text` must have room
/// for the page.
bool joinPage(std::span<const std::uint8_t> page, std::vector<std::uint8_t>& text);

/// The form in which the page is handed on.
enum class PageForm {
  /// Joined into one line by joinPage, as the classic link types read it.
  joined,
  /// Byte for byte as the file holds it, as link type 5 reads it.
  asWritten,
};

}  // namespace tarn
