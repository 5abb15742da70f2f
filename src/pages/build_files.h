// What both page builders do with their two files: load tarnapp.htl, write
// tarn.htm, and refuse a build in their common way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Loads tarnapp.htl (found by exact name, else ignoring letter case) into
/// state.sourceBuffer, opened for reading only. The text ends at the first
/// 1Ah byte, which is dropped with everything after it. No value when the
/// text is loaded; otherwise the refusal ending: a file of 65,536 bytes or
/// more gives "TARNAPP.HTL is larger than 64k.", one that cannot be found
/// again or read whole "Can not read TARNAPP.HTL !".
std::optional<Ending> loadAppendFile(ProgramState& state);

/// Replaces tarn.htm (found by exact name, else ignoring letter case; created
/// as "tarn.htm" when there is none) whole with `page`. No value when it is
/// written; otherwise, with tarn.htm as it was, the ending: bell, line feed,
/// "Can not write TARN.HTM !", line feed, exit status 1. An existing tarn.htm
/// that this user may not write is never replaced.
std::optional<Ending> writePage(ProgramState& state, std::span<const std::uint8_t> page);

/// A build refused before anything was written: bell, `message` at row 12,
/// column 0, line feed, exit status 1.
Ending refuseBuild(ProgramState& state, std::string_view message);

/// Appends `bytes` to `buffer`, growing it through state.ensureCapacity.
void appendBytes(ProgramState& state, std::vector<std::uint8_t>& buffer,
                 std::span<const std::uint8_t> bytes);
/// The same for a text.
void appendText(ProgramState& state, std::vector<std::uint8_t>& buffer, std::string_view text);

}  // namespace tarn
