// F10 with 'Site Search' NO: tarnapp.htl's link lines become a sorted list.
#pragma once

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/file_system.h"
#include "pages/build_outcome.h"

namespace tarn {

/// Builds tarn.htm from the link lines of tarnapp.htl, loaded into
/// buffers.source: sorted by sortLinkLines and compressed into one line
/// when settings.compressOption is YES. Refusals come before anything is
/// written: the append file cannot be loaded, or it holds a '[' or a ']'
/// (site-search entries). Calls `sortingBegins` just before the sort.
BuildResult buildLinkListPage(FileSystem& files, Memory& memory, const Settings& settings,
                              WorkBuffers& buffers, const SortingBegins& sortingBegins);

}  // namespace tarn
