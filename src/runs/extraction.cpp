#include "runs/extraction.h"

#include "core/text.h"
#include "extract/every_link.h"
#include "files/folder_lock.h"
#include "settings/settings_file.h"

namespace tarn {

bool ExtractionRun::completed() const {
  return load == LoadOutcome::loaded && extract == ExtractOutcome::ok &&
         (output.outcome == OutputOutcome::appended || output.outcome == OutputOutcome::created);
}

ExtractionRun extractPage(FileSystem& files, Memory& memory, Settings& settings,
                          WorkBuffers& buffers, const std::string& name,
                          const ExtractionSteps& steps) {
  ExtractionRun run;
  // Link type 5 reads the page as written; the classic types read it joined.
  const bool everyLink = settings.urlType == kEveryLinkType;
  const PageLoad page =
      loadPage(files, memory, name, everyLink ? PageForm::asWritten : PageForm::joined,
               buffers.source);
  run.load = page.outcome;
  if (run.load != LoadOutcome::loaded) return run;
  steps.pageLoaded();

  buffers.output.clear();
  const auto firstEntry = static_cast<std::uint16_t>(settings.lastAppNumber + 1);
  run.extract = everyLink ? extractEveryLink(buffers.source, settings, page.path,
                                             isYes(settings.appendOption), memory, buffers.output)
                          : extractLinks(buffers.source, settings, memory, buffers.output);
  if (run.extract != ExtractOutcome::ok) return run;
  // Every link line and every line of an entry ends with a line feed.
  const std::size_t lines = countByte(buffers.output, '\n');
  run.links = isYes(settings.siteSearchOption) ? lines / 2 : lines;
  run.firstEntry = firstEntry;
  run.lastEntry = static_cast<std::uint16_t>(firstEntry + run.links - 1);

  FolderLock lock(files);
  run.output = writeExtraction(files, memory, settings, name, page.path, buffers.output,
                               steps.sortingBegins, lock);
  if (run.completed()) saveSettings(files, settings);
  return run;
}

}  // namespace tarn
