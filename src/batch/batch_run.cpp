#include "batch/batch_run.h"

#include <string>
#include <string_view>

#include "core/file_names.h"
#include "runs/build.h"
#include "runs/extraction.h"
#include "runs/messages.h"
#include "settings/settings_file.h"

namespace tarn {

namespace {

void print(std::FILE* to, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), to);
  std::fflush(to);
}

/// "NAME: " and the lines of a message, joined by one blank.
std::string refusalLine(const std::string& name, const std::vector<std::string>& lines) {
  std::string line = name + ":";
  for (const std::string& part : lines) line += " " + part;
  return line + "\n";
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

/// "12 links", or "12 site-search entries (7 to 18)", for a completed page.
std::string linksWritten(const ExtractionRun& run, bool siteSearch) {
  const std::string count = std::to_string(run.links);
  if (!siteSearch) return count + (run.links == 1 ? " link" : " links");
  std::string text = count + (run.links == 1 ? " site-search entry" : " site-search entries");
  if (run.links > 0)
    text += " (" + std::to_string(run.firstEntry) + " to " + std::to_string(run.lastEntry) + ")";
  return text;
}

/// Shows, in place, which page of how many the batch is at.
class Progress {
 public:
  Progress(const BatchOutput& output, std::size_t pages)
      : err_(output.err), shown_(output.progress && pages > 1), pages_(pages) {}
  void at(std::size_t page, const std::string& name) {
    if (!shown_) return;
    print(err_, "\r\x1b[K[" + std::to_string(page) + "/" + std::to_string(pages_) + "] " + name);
  }
  void clear() {
    if (shown_) print(err_, "\r\x1b[K");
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
    print(output.err, "tarn: --compress cannot go with 'Site Search' YES\n");
    return 2;
  }
  if (request.build && !request.replace && pageMayExist(files)) {
    print(output.err, "tarn.htm exists: add --replace to replace it.\n");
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
  Progress progress(output, request.pages.size());
  for (std::size_t i = 0; i < request.pages.size(); ++i) {
    const std::string& page = request.pages[i];
    progress.at(i + 1, page);
    const ExtractionRun run = extractPage(context, settings, buffers, page, {});
    if (run.completed()) {
      settings = run.saved;
      ++read;
      links += run.links;
      const bool appended = run.output.outcome == OutputOutcome::appended;
      progress.clear();
      print(output.out, page + ": " + linksWritten(run, isYes(settings.siteSearchOption)) +
                            (appended ? " appended to " + std::string(kAppendFileName)
                                      : " written to " + run.output.name) +
                            "\n");
    } else {
      refusedAny = true;
      progress.clear();
      print(output.err, refusalLine(page, extractionMessage(run)));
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
        print(output.out, std::string(kPageFileName) + ": " +
                              (isYes(settings.siteSearchOption) ? "site search page of "
                                                                 : "link list of ") +
                              std::to_string(built.count) +
                              (isYes(settings.siteSearchOption) ? " entries" : " links") + "\n");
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
    print(output.out, std::to_string(request.pages.size()) + " pages: " + std::to_string(read) +
                          " read, " + std::to_string(request.pages.size() - read) + " refused, " +
                          std::to_string(links) + " links written\n");
  }
  return refusedAny ? 1 : 0;
}

}  // namespace tarn
