#include "batch/batch_run.h"

#include <string>
#include <string_view>

#include "core/file_names.h"
#include "messages/batch_words.h"
#include "messages/run_messages.h"
#include "runs/build.h"
#include "runs/extraction.h"
#include "settings/settings_file.h"

namespace tarn {

namespace {

void print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
  std::fflush(to);
}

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
  if (request.lastApp) settings.lastAppNumber = static_cast<std::int16_t>(*request.lastApp - 1);
  return settings;
}

/// Shows, in place, which page of how many the batch is at.
class Progress {
 public:
  Progress(const BatchOutput& output, std::size_t pages)
      : err_(output.err), shown_(output.progress && pages > 1), pages_(pages) {}
  void at(std::size_t page, const std::string& name) {
    if (!shown_) return;
    print(err_, progressLine(page, pages_, name));
  }
  void clear() {
    if (shown_) print(err_, kProgressCleared);
  }

 private:
  std::FILE* err_;
  bool shown_;
  std::size_t pages_;
};

}  // namespace

int runBatch(const BatchRequest& request, FileSystem& files, Memory& memory,
             const BatchOutput& output) {
  const RunContext context{files, memory};
  Settings settings = settingsFor(request, files);
  if (request.compressOption && isYes(*request.compressOption) &&
      isYes(settings.siteSearchOption)) {
    print(output.err, kCompressWithSiteSearch);
    return 2;
  }
  if (request.build && !request.replace && pageMayExist(files)) {
    print(output.err, kPageExists);
    return 1;
  }
  if (request.fresh) {
    if (const auto refused = emptyAppendFile(context)) {
      print(output.err, refusalLine(kAppendFileName, outputMessage(*refused)));
      return 1;
    }
    settings.lastAppNumber = static_cast<std::int16_t>(request.lastApp.value_or(1) - 1);
  }

  WorkBuffers buffers;
  const std::int16_t firstLastApp = settings.lastAppNumber;
  std::size_t read = 0;
  std::size_t links = 0;
  bool refusedAny = false;
  WrittenOutputs written;
  Progress progress(output, request.pages.size());
  for (std::size_t i = 0; i < request.pages.size(); ++i) {
    const std::string& page = request.pages[i];
    progress.at(i + 1, page);
    const ExtractionRun run = extractPage(context, settings, buffers, page, {}, &written);
    if (run.completed()) {
      settings = run.saved;
      ++read;
      links += run.links;
      progress.clear();
      print(output.out, pageLine(page, run, isYes(settings.siteSearchOption)));
    } else {
      refusedAny = true;
      progress.clear();
      // A page refused for another's output is told by the file they share.
      const bool shared = run.output.outcome == OutputOutcome::writtenAlready;
      print(output.err, refusalLine(shared ? run.output.name : page, extractionMessage(run)));
    }
  }
  progress.clear();

  if (request.build) {
    settings.lastAppNumber = firstLastApp;
    std::vector<std::string> refused;
    if (appendFileMissing(files)) {
      refused = noAppendFileMessage();
    } else {
      const BuildResult built = buildPage(context, settings, buffers, {});
      if (built.outcome == BuildOutcome::built) {
        print(output.out, builtLine(built, isYes(settings.siteSearchOption)));
      } else {
        refused = buildMessage(built);
      }
    }
    if (!refused.empty()) {
      refusedAny = true;
      print(output.err, refusalLine(kPageFileName, refused));
    }
  }

  if (request.pages.size() > 1) {
    print(output.out, summaryLine(request.pages.size(), read, links));
  }
  return refusedAny ? 1 : 0;
}

}  // namespace tarn
