// An F10 build without a screen: the folder lock, then the page that
// 'Site Search' asks for.
#pragma once

#include <functional>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/file_system.h"
#include "pages/build_outcome.h"

namespace tarn {

/// What a build tells as it goes, so that a screen can show it.
struct BuildSteps {
  /// The lock is held; the builder is about to load tarnapp.htl.
  std::function<void()> begun = [] {};
  /// The records are about to be sorted.
  SortingBegins sortingBegins = [] {};
};

/// Takes the folder lock and builds tarn.htm from tarnapp.htl: the site
/// search page with siteSearchOption YES, the link list page otherwise; the
/// lock is kept until tarn.htm is renamed. folderBusy when another run kept
/// the lock throughout the wait; cannotWritePage when the lock failed
/// otherwise. Nothing is asked: whether an old tarn.htm may go is the
/// caller's to settle first.
BuildResult buildPage(FileSystem& files, Memory& memory, Settings& settings, WorkBuffers& buffers,
                      const BuildSteps& steps);

}  // namespace tarn
