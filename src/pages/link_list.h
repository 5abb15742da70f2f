// F10 with 'Site Search' NO: tarnapp.htl's link lines become a sorted list.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Runs checkBuildStart, then builds tarn.htm. No value means the append file
/// is missing and the key loop goes on.
std::optional<Ending> buildLinkListPage(ProgramState& state);

/// Cuts `text` into pieces, sorts them by the first four bytes of their
/// capitalised link text, rebuilds the lines and, with compressOption YES,
/// drops every CR and LF. Shows the sorting status just before it sorts and
/// sets counterDigitsMinusOne to 0. Returns the finished text.
std::vector<std::uint8_t> sortLinkLines(ProgramState& state, std::span<const std::uint8_t> text);

}  // namespace tarn
