// What the fuzz targets share: a failed property is a finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tarn::fuzz {

/// The most records handed to the walking oracle, whose time grows with the
/// square of their number; longer inputs are checked without it.
constexpr std::size_t kOracleRecords = 48;

/// Ends the run as a finding, naming the property that failed, when `holds`
/// is false.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

/// The bytes copied into a heap block of exactly their size, so that the
/// address sanitizer sees any read past them.
struct ExactCopy {
  explicit ExactCopy(std::span<const std::uint8_t> bytes)
      : data(new std::uint8_t[bytes.size()]), size(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), data.get());
  }
  std::span<const std::uint8_t> span() const { return {data.get(), size}; }
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size;
};

/// Whether a line of `t` begins with `prefix`: a line begins at the text's
/// start and behind each CR and LF; with `anyCase`, ASCII letters compare
/// ignoring their case.
inline bool lineBegins(std::string_view t, std::string_view prefix, bool anyCase) {
  const auto fold = [anyCase](char c) {
    return anyCase && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && t[i - 1] != '\r' && t[i - 1] != '\n') continue;
    if (t.size() - i < prefix.size()) return false;
    std::size_t k = 0;
    while (k < prefix.size() && fold(t[i + k]) == fold(prefix[k])) ++k;
    if (k == prefix.size()) return true;
  }
  return false;
}

inline std::string text(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

inline std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace tarn::fuzz
