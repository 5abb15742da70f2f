// SHA-256 (FIPS 180-4) and base64 (RFC 4648), which name the search page's
// own script and style in its Content-Security-Policy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

/// The SHA-256 digest of `bytes`.
std::array<std::uint8_t, 32> sha256(std::string_view bytes);

/// The base64 form of `bytes`, padded with '=' to a multiple of four.
std::string base64(std::string_view bytes);

/// The policy's source expression for `bytes`: "'sha256-" and the base64
/// form of their digest, and "'".
std::string hashSource(std::string_view bytes);

}  // namespace tarn
