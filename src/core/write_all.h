// Writing whole byte strings to a descriptor.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarn {

/// Writes all of `bytes` to `fd`, going on after partial writes and
/// interruptions. False at the first write that fails (a full disk, a
/// closed pipe, or past the file-size limit with SIGXFSZ ignored).
bool writeAll(int fd, std::span<const std::uint8_t> bytes);
/// The same for a text.
bool writeAll(int fd, std::string_view text);

}  // namespace tarn
