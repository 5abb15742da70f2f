// Loading the source page: the name looked up, the page read and handed on
// in the form its link type reads, and the pages this program refuses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/memory.h"
#include "extract/page_join.h"
#include "files/file_system.h"

namespace tarn {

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
