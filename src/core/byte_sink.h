// Bytes handed on piece by piece, as a large file is written.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tarn {

/// Takes the next bytes of a file being written; false when they could not
/// be written, and then no more are to be given.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

}  // namespace tarn
