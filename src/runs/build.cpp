#include "runs/build.h"

#include "files/folder_lock.h"
#include "pages/link_list.h"
#include "pages/site_search.h"

namespace tarn {

BuildResult buildPage(FileSystem& files, Memory& memory, Settings& settings, WorkBuffers& buffers,
                      const BuildSteps& steps) {
  FolderLock lock(files);
  switch (lock.take()) {
    case LockStatus::Held:
    case LockStatus::Unavailable:
      break;
    case LockStatus::Busy:
      return {BuildOutcome::folderBusy, 0};
    case LockStatus::Failed:
      return {BuildOutcome::cannotWritePage, 0};
  }
  steps.begun();
  if (isYes(settings.siteSearchOption))
    return buildSiteSearchPage(files, memory, settings, buffers, steps.sortingBegins);
  return buildLinkListPage(files, memory, settings, buffers, steps.sortingBegins);
}

}  // namespace tarn
