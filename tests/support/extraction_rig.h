// Helpers for running whole extraction runs in process.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/rig.h"

namespace tarn::test {

/// Puts `name` into sourceName as the key loop hands it on (the characters,
/// then a NUL) and leaves the write position and the cursor behind it on the
/// name row.
inline void enterName(Rig& rig, std::string_view name) {
  ASSERT_LE(name.size(), 60u) << "the name field holds 60 characters";
  for (std::size_t i = 0; i < name.size(); ++i)
    rig.state.sourceName[i] = static_cast<std::uint8_t>(name[i]);
  rig.state.sourceName[name.size()] = 0;
  rig.state.nameLength = static_cast<int>(name.size());
  int column = 19 + static_cast<int>(name.size());
  rig.screen().gotoRowCol(13, column);
  rig.screen().setCursor(13, column);
}

/// Every file's bytes by path.
inline std::map<std::string, std::string> snapshot(const MemoryFileSystem& files) {
  std::map<std::string, std::string> all;
  for (const auto& [path, file] : files.files()) all[path] = {file.bytes.begin(), file.bytes.end()};
  return all;
}

/// The first row that reads exactly `text` (trailing blanks ignored), or -1.
inline int rowOf(const Rig& rig, std::string_view text) {
  for (int r = 0; r < kRows; ++r)
    if (rig.row(r) == text) return r;
  return -1;
}

inline std::string bytesOf(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace tarn::test
