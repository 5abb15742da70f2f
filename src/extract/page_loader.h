// Loading the source page: the typed name looked up, the page read and joined
// into one line in the source buffer, and the pages this program refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// The longest page that is loaded.
constexpr std::size_t kMaxPageBytes = 65535;

/// Joins `page` into one line, replacing the contents of `text`: bytes below
/// 32 are dropped; a line end (CR or LF) is dropped together with every byte
/// after it up to the next byte above 32, which is kept; bytes 32 to 255 are
/// kept as they are. Returns the line-break flag: true when a CR or LF stands
/// at an offset smaller than the page length minus 2.
bool joinPage(std::span<const std::uint8_t> page, std::vector<std::uint8_t>& text);

/// The name held in state.sourceName, up to its closing NUL.
std::string sourceNameText(const ProgramState& state);

struct PageLoad {
  /// Set when the page is refused; the run ends with it.
  std::optional<Ending> refusal;
  /// The page's path as found (the folder as typed, the name as it stands).
  std::string path;
};

/// Finds the page named in sourceName, reads it and joins it into
/// state.sourceBuffer, then writes one newLine. Refusals, each with the bell
/// and exit status 1, in this order: no such regular file ("File Not found !"),
/// a lookup or read that fails ("File can not be opened !"), more than
/// kMaxPageBytes ("File is too large. Max file size 64k."), no line break
/// ("File has been CRUNCHED. Please use UN-Crunched version."). Nothing is
/// written to any file.
PageLoad loadPage(ProgramState& state);

}  // namespace tarn
