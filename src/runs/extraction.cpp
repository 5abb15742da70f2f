#include "runs/extraction.h"

#include "core/text.h"
#include "extract/every_link.h"
#include "lines/entry.h"
#include "settings/settings_file.h"

namespace tarn {

namespace {

/// A page up to this size keeps its memory for the next page of a batch to
/// take again: beside its lines it weighs little.
constexpr std::size_t kKeptPageBytes = std::size_t{1} << 20;

}  // namespace

bool ExtractionRun::completed() const {
  return load == LoadOutcome::loaded && extract == ExtractOutcome::ok &&
         (output.outcome == OutputOutcome::appended || output.outcome == OutputOutcome::created);
}

Settings savedSettings(const Settings& settings, std::uint16_t numbersGiven) {
  if (isToday(settings.outputStyle)) return settings;
  Settings saved = afterEntries(settings, numbersGiven);
  if (!isYes(settings.appendOption) && !isYes(settings.siteSearchOption))
    saved.counterDigitsMinusOne = 0;
  return saved;
}

ExtractionRun collectPage(const RunContext& context, const Settings& settings, WorkBuffers& buffers,
                          const std::string& name, const ExtractionSteps& steps,
                          SharedFiles& shared) {
  ExtractionRun run;
  run.saved = settings;
  // Link type 5 reads the page as written; the classic types read it joined.
  const bool everyLink = settings.urlType == kEveryLinkType;
  const PageLoad page =
      loadPage(context.files, context.memory, name,
               everyLink ? PageForm::asWritten : PageForm::joined, buffers.source);
  run.load = page.outcome;
  if (run.load != LoadOutcome::loaded) return run;
  steps.pageLoaded();

  // TODAY collects link lines, which take no entry numbers.
  Settings collecting = settings;
  if (isToday(settings.outputStyle)) collecting.siteSearchOption = kNo;
  buffers.output.clear();
  const Extraction extraction =
      everyLink ? extractEveryLink(buffers.source, collecting, page.path,
                                   isYes(settings.appendOption), context.memory, buffers.output)
                : extractLinks(buffers.source, collecting, context.memory, buffers.output);
  run.extract = extraction.outcome;
  run.readAsWindows1252 = extraction.readAsWindows1252;
  // The page is read no more: a large one gives its memory back before its
  // lines are sorted and written, which beside it would take the most.
  if (buffers.source.size() > kKeptPageBytes) releaseText(buffers.source);
  if (run.extract != ExtractOutcome::ok) return run;
  // Every link line and every line of an entry ends with a line feed.
  const std::size_t lines = countByte(buffers.output, '\n');
  run.links = isYes(collecting.siteSearchOption) ? lines / 2 : lines;
  run.firstEntry = static_cast<std::uint16_t>(settings.lastAppNumber + 1);
  run.lastEntry = static_cast<std::uint16_t>(run.firstEntry + run.links - 1);
  run.saved = savedSettings(settings, extraction.numbersGiven);

  run.output =
      writeExtraction(context, collecting, name, page.path, buffers.output, steps.sortingBegins,
                      shared.lock, shared.append, shared.written ? &*shared.written : nullptr);
  if (isToday(settings.outputStyle)) {
    run.repeats = run.output.repeats;
    run.links -= run.output.repeats;
  }
  return run;
}

bool finishPages(const RunContext& context, SharedFiles& shared, const Settings* saved) {
  if (!shared.append.write(context.files)) return false;
  if (saved != nullptr) saveSettings(context.files, *saved);
  return true;
}

ExtractionRun extractPage(const RunContext& context, const Settings& settings, WorkBuffers& buffers,
                          const std::string& name, const ExtractionSteps& steps) {
  SharedFiles shared(context, false);
  ExtractionRun run = collectPage(context, settings, buffers, name, steps, shared);
  if (run.completed() && !finishPages(context, shared, &run.saved))
    run.output = {OutputOutcome::cannotWriteAppendFile, {}};
  return run;
}

}  // namespace tarn
