// Loading the source page: the name looked up, the page read (and, for the
// classic link types, joined into one line), and the pages this program
// refuses.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/memory.h"
#include "files/file_system.h"

namespace tarn {

/// Joins `page` into one line, replacing the contents of `text`: bytes below
/// 32 are dropped; a line end (CR or LF) is dropped together with every byte
/// after it up to the next byte above 32, which is kept; bytes 32 to 255 are
/// kept as they are. Returns the line-break flag: true when a CR or LF stands
/// at an offset smaller than the page length minus 2. `text` must have room
/// for the page.
bool joinPage(std::span<const std::uint8_t> page, std::vector<std::uint8_t>& text);

enum class LoadOutcome {
  loaded,
  /// No regular file of that name.
  notFound,
  /// The look-up or the read failed.
  cannotOpen,
  /// More than kMaxFileBytes.
  tooLarge,
  /// No line break: the page is one single line (joined pages only).
  crunched,
};

/// The form in which the page is handed on.
enum class PageForm {
  /// Joined into one line by joinPage, as the classic link types read it.
  joined,
  /// Byte for byte as the file holds it, as link type 5 reads it.
  asWritten,
};

struct PageLoad {
  LoadOutcome outcome = LoadOutcome::loaded;
  /// The page's path as found: its folders and its name as they stand on
  /// the disk ("docs/index.htm" may give "Docs/Index.htm").
  std::string path;
};

/// Finds the page `name`, reads it and puts it into `text` (replacing its
/// contents) in `form`. The outcomes are tested in the order of
/// LoadOutcome; a page as written is never crunched, whatever its lines.
/// Nothing is written to any file.
PageLoad loadPage(FileSystem& files, Memory& memory, const std::string& name, PageForm form,
                  std::vector<std::uint8_t>& text);

}  // namespace tarn
