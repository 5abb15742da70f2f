/*
 * Makes the page from the collected text in stages, each of which ends the build with its own
 * outcome when it fails. The text is loaded into buffers.source, two settings pick one of four
 * page builders, and the finished page is written last. Until then the page is only in memory, so
 * a build that stops earlier leaves the old file in place.
 */
#include "runs/build.h"

#include <string>

#include "core/file_names.h"
#include "files/folder_lock.h"
#include "pages/collected_links.h"
#include "pages/link_list.h"
#include "pages/site_search.h"
#include "pages/today_link_list.h"
#include "pages/today_search.h"
#include "runs/build_files.h"
#include "runs/run_lock.h"

namespace tarn {

namespace {

/// The TODAY search page of `collected`.
BuiltPage todaySearchPage(const RunContext& context, std::string_view title,
                          std::span<const std::uint8_t> collected,
                          const SortingBegins& sortingBegins) {
  const LinkItems links = readLinkItems(collected, context.memory, sortingBegins);
  // The line where reading stopped goes along with an empty page, and buildPage hands both outcome
  // and line to the caller.
  if (links.outcome != BuildOutcome::built) return {{links.outcome, links.line, 0}, {}};
  const Texts texts{collected, links.storage};
  if (!title.empty()) return buildTodaySearchPage(links.items, texts, title, context.memory);
  // In a folder named notes the title is "Search notes".
  return buildTodaySearchPage(links.items, texts, "Search " + context.files.folderName(),
                              context.memory);
}

/// The page that 'Site Search' and the Output style ask for, made from
/// buffers.source.
BuiltPage buildChosenPage(const RunContext& context, const Settings& settings,
                          std::string_view title, WorkBuffers& buffers, const BuildSteps& steps) {
  // The title reaches only the TODAY search page, and the last entry number and buffers.output
  // only the classic search page.
  const bool today = isToday(settings.outputStyle);
  if (isYes(settings.siteSearchOption))
    return today ? todaySearchPage(context, title, buffers.source, steps.sortingBegins)
                 : buildSiteSearchPage(buffers.source, settings.lastAppNumber, context.memory,
                                       buffers.output, steps.sortingBegins);
  if (today)
    return buildTodayLinkList(buffers.source, settings, context.memory, steps.sortingBegins);
  return buildLinkListPage(buffers.source, settings, context.memory, steps.sortingBegins);
}

}  // namespace

bool appendFileMissing(FileSystem& files) {
  return files.find(kAppendFileName).status == FsStatus::NotFound;
}

bool pageMayExist(FileSystem& files) {
  return files.find(kPageFileName).status != FsStatus::NotFound;
}

BuildResult buildPage(const RunContext& context, const Settings& settings, std::string_view title,
                      WorkBuffers& buffers, const BuildSteps& steps) {
  // This lock covers one build only; a command that already holds one passes it to the other
  // overload.
  FolderLock lock = runFolderLock(context);
  return buildPage(context, settings, title, buffers, steps, lock);
}

BuildResult buildPage(const RunContext& context, const Settings& settings, std::string_view title,
                      WorkBuffers& buffers, const BuildSteps& steps, FolderLock& lock) {
  // Taken before the text is read and still held at the replace, so that no other run that takes
  // the lock can append between the two and leave the page behind its source.
  switch (takeRunLock(lock)) {
    case RunLock::goOn:
      break;
    case RunLock::busy:
      return {BuildOutcome::folderBusy, 0};
    case RunLock::failed:
      return {BuildOutcome::cannotWritePage, 0};
  }
  // Told only once the lock is held: a build refused as busy never announces itself.
  steps.begun();
  if (BuildOutcome loaded = loadAppendFile(context.files, context.memory, buffers.source);
      loaded != BuildOutcome::built)
    return {loaded, 0};
  const BuiltPage page = buildChosenPage(context, settings, title, buffers, steps);
  if (page.result.outcome != BuildOutcome::built) return page.result;
  // The builder's own result is returned only after the page is on disk; a failed write takes its
  // place.
  if (!writePage(context.files, page.text)) return {BuildOutcome::cannotWritePage, 0};
  return page.result;
}

}  // namespace tarn
