#include "batch/batch_run.h"

#include <string>
#include <string_view>

#include "batch/site_pages.h"
#include "core/file_names.h"
#include "messages/batch_words.h"
#include "messages/run_messages.h"
#include "runs/build.h"
#include "runs/extraction.h"
#include "runs/own_files.h"
#include "settings/settings_file.h"

namespace tarn {

namespace {

/// Writes each line at once to its stream, and remembers whether every
/// line could be written.
class Printer {
 public:
  explicit Printer(const BatchOutput& output) : output_(output) {}
  void out(std::string_view text) { print(output_.out, text); }
  void err(std::string_view text) { print(output_.err, text); }
  bool allWritten() const { return allWritten_; }

 private:
  void print(std::FILE* to, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), to) == text.size();
    allWritten_ = std::fflush(to) == 0 && written && allWritten_;
  }

  const BatchOutput& output_;
  bool allWritten_ = true;
};

/// The settings as tarn.cfg holds them, then as the options set them, each
/// as its key on the main screen sets it.
Settings settingsFor(const BatchRequest& request, FileSystem& files) {
  Settings settings;
  loadSettings(files, settings);
  if (request.urlType) settings.urlType = *request.urlType;
  if (request.urlWordOption) settings.urlWordOption = *request.urlWordOption;
  if (request.appendOption) settings.appendOption = *request.appendOption;
  if (request.siteSearchOption) setSiteSearch(settings, *request.siteSearchOption);
  if (request.compressOption) settings.compressOption = *request.compressOption;
  if (request.outputStyle) settings.outputStyle = *request.outputStyle;
  if (request.lastApp) settings.lastAppNumber = static_cast<std::int16_t>(*request.lastApp - 1);
  return settings;
}

/// Shows, in place, which page of how many the batch is at.
class Progress {
 public:
  Progress(const BatchOutput& output, Printer& printer, std::size_t pages)
      : printer_(printer), shown_(output.progress && pages > 1), pages_(pages) {}
  void at(std::size_t page, const std::string& name) {
    if (shown_) printer_.err(progressLine(page, pages_, name));
  }
  void clear() {
    if (shown_) printer_.err(kProgressCleared);
  }

 private:
  Printer& printer_;
  bool shown_;
  std::size_t pages_;
};

/// The pages that the command's PAGEs stand for, in their order, each
/// folder by the pages below it; a folder below one that cannot be read is
/// refused with a line of its own.
std::vector<std::string> pagesGiven(const BatchRequest& request, FileSystem& files,
                                    const std::vector<FileIdentity>& own, Printer& printer,
                                    bool& refusedAny) {
  std::vector<std::string> pages;
  for (const std::string& given : request.pages) {
    PagesOf of = pagesOf(files, given, own);
    for (const std::string& folder : of.unreadable) {
      refusedAny = true;
      printer.err(refusalLine(folder, loadMessage(LoadOutcome::cannotOpen)));
    }
    pages.insert(pages.end(), of.pages.begin(), of.pages.end());
  }
  return pages;
}

/// The batch itself, its lines printed through `printer`.
int runPages(const BatchRequest& request, FileSystem& files, Memory& memory,
             const BatchOutput& output, Printer& printer) {
  const RunContext context{files, memory};
  Settings settings = settingsFor(request, files);
  if (request.compressOption && isYes(*request.compressOption) &&
      isYes(settings.siteSearchOption)) {
    printer.err(kCompressWithSiteSearch);
    return 2;
  }
  if (request.build && !request.replace && pageMayExist(files)) {
    printer.err(kPageExists);
    return 1;
  }
  SharedFiles shared(context, true);
  if (request.fresh) {
    if (const auto refused = shared.append.startEmpty(context, shared.lock)) {
      printer.err(refusalLine(kAppendFileName, outputMessage(*refused)));
      return 1;
    }
    settings.lastAppNumber = static_cast<std::int16_t>(request.lastApp.value_or(1) - 1);
  }

  bool refusedAny = false;
  // No working file is written before finishPages, so the identities found
  // here hold for every page.
  const std::vector<FileIdentity> own = ownFileIdentities(files);
  const std::vector<std::string> pages = pagesGiven(request, files, own, printer, refusedAny);
  WorkBuffers buffers;
  const std::int16_t firstLastApp = settings.lastAppNumber;
  std::size_t counted = 0;
  std::size_t read = 0;
  std::size_t links = 0;
  // The lines of appended pages, printed once tarnapp.htl holds them.
  std::vector<std::string> appendedLines;
  std::size_t appendedLinks = 0;
  Progress progress(output, printer, pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string& page = pages[i];
    progress.at(i + 1, page);
    if (isOwnFile(files, page, own)) {
      progress.clear();
      printer.err(skippedLine(page));
      continue;
    }
    ++counted;
    const ExtractionRun run = collectPage(context, settings, buffers, page, {}, shared);
    progress.clear();
    if (run.completed()) {
      settings = run.saved;
      ++read;
      links += run.links;
      // TODAY writes link lines whatever 'Site Search' says.
      const bool entries = isYes(settings.siteSearchOption) && !isToday(settings.outputStyle);
      const std::string line = pageLine(page, run, entries);
      if (run.output.outcome == OutputOutcome::appended) {
        appendedLines.push_back(line);
        appendedLinks += run.links;
      } else {
        printer.out(line);
      }
    } else {
      refusedAny = true;
      // A page refused for another's output is told by the file they share.
      const bool sharedOutput = run.output.outcome == OutputOutcome::writtenAlready;
      printer.err(refusalLine(sharedOutput ? run.output.name : page, extractionMessage(run)));
    }
  }
  progress.clear();

  if (finishPages(context, shared, read > 0 ? &settings : nullptr)) {
    for (const std::string& line : appendedLines) printer.out(line);
  } else {
    refusedAny = true;
    printer.err(
        refusalLine(kAppendFileName, outputMessage({OutputOutcome::cannotWriteAppendFile, {}})));
    read -= appendedLines.size();
    links -= appendedLinks;
  }

  if (request.build) {
    settings.lastAppNumber = firstLastApp;
    std::vector<std::string> refused;
    if (appendFileMissing(files)) {
      refused = noAppendFileMessage();
    } else {
      const BuildResult built = buildPage(context, settings, buffers, {}, shared.lock);
      if (built.outcome == BuildOutcome::built) {
        printer.out(builtLine(built, isYes(settings.siteSearchOption)));
      } else {
        refused = buildMessage(built);
      }
    }
    if (!refused.empty()) {
      refusedAny = true;
      printer.err(refusalLine(kPageFileName, refused));
    }
  }

  if (counted > 1) printer.out(summaryLine(counted, read, links));
  return refusedAny ? 1 : 0;
}

}  // namespace

int runBatch(const BatchRequest& request, FileSystem& files, Memory& memory,
             const BatchOutput& output) {
  Printer printer(output);
  const int status = runPages(request, files, memory, output, printer);
  return printer.allWritten() || status != 0 ? status : 1;
}

}  // namespace tarn
