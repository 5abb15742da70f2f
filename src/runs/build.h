// An F10 build without a screen: the folder lock, tarnapp.htl read, the page
// that 'Site Search' asks for made from it, and tarn.htm replaced.
#pragma once

#include <functional>
#include <string_view>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/file_system.h"
#include "files/folder_lock.h"
#include "pages/build_outcome.h"
#include "runs/run_context.h"

namespace tarn {

/// What a build tells as it goes, so that a screen can show it.
struct BuildSteps {
  /// The lock is held; tarnapp.htl is about to be read.
  std::function<void()> begun = [] {};
  /// The records are about to be sorted.
  SortingBegins sortingBegins = [] {};
};

/// Whether tarnapp.htl is surely not there, which ends an F10 before
/// anything is asked or locked. A look-up that fails otherwise is no answer:
/// the build goes on, and its own look-up reports the failure.
bool appendFileMissing(FileSystem& files);

/// Whether a tarn.htm may be there (found, or a look-up that failed), which
/// a build replaces only once the user lets it.
bool pageMayExist(FileSystem& files);

/// Takes the folder lock (takeRunLock: busy is folderBusy, a lock that
/// failed cannotWritePage), loads tarnapp.htl into buffers.source
/// (loadAppendFile) and builds tarn.htm from it: the site search page,
/// numbered on from settings.lastAppNumber, with siteSearchOption YES, the
/// link list page otherwise; in the TODAY style the search page is
/// buildTodaySearchPage's of readLinkItems, titled `title`, or
/// "Search " and the current folder's name when `title` is empty, and the
/// link list buildTodayLinkList's. tarn.htm is replaced (writePage) while
/// the lock is held. The settings stay as they are: a build saves none.
/// Nothing is asked: whether an old tarn.htm may go is the caller's to
/// settle first.
BuildResult buildPage(const RunContext& context, const Settings& settings, std::string_view title,
                      WorkBuffers& buffers, const BuildSteps& steps);

/// The same under `lock`, which a command's pages may hold already (taking
/// it again gives its first answer) and which the caller releases.
BuildResult buildPage(const RunContext& context, const Settings& settings, std::string_view title,
                      WorkBuffers& buffers, const BuildSteps& steps, FolderLock& lock);

}  // namespace tarn
