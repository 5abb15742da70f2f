#include "runs/extraction_output.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/file_names.h"
#include "files/path_parts.h"
#include "lines/link_set.h"
#include "pages/today_link_list.h"
#include "runs/append_file.h"
#include "runs/own_files.h"
#include "runs/run_lock.h"
#include "sort/link_lines.h"

namespace tarn {

namespace {

/// The bytes of sorted link lines written to the file at a time.
constexpr std::size_t kWriteRoom = std::size_t{128} << 10;

/// The lock taken before a file is read or written: busy, or a lock that
/// failed, is `refused` with nothing written.
std::optional<OutputResult> lockRefusal(FolderLock& lock, OutputResult refused) {
  switch (takeRunLock(lock)) {
    case RunLock::goOn:
      return std::nullopt;
    case RunLock::busy:
      return OutputResult{OutputOutcome::folderBusy, refused.name};
    case RunLock::failed:
      break;
  }
  return refused;
}

OutputResult writeDirectFile(const RunContext& context, const Settings& settings,
                             const std::string& name, const std::string& pagePath,
                             std::span<const std::uint8_t> lines,
                             const SortingBegins& sortingBegins, FolderLock& lock,
                             WrittenOutputs* written) {
  FileSystem& files = context.files;
  // Into the folder where the page was found, which may differ from the
  // typed one in letter case.
  const std::string output = folderPart(pagePath) + lastComponent(directOutputName(name));
  if (files.samePlace(output, pagePath) || files.samePlace(output, appendFilePath(files)))
    return {OutputOutcome::wouldReplace, output};

  FoundFile found = files.find(output);
  if (found.status == FsStatus::Failed) return {OutputOutcome::cannotWrite, output};
  const std::string path = found.pathToWrite(output);
  if (written != nullptr && found.status == FsStatus::Ok) {
    if (const auto identity = files.identity(path)) {
      if (const auto earlier = written->find(*identity); earlier != written->end())
        return {OutputOutcome::writtenAlready, output, earlier->second};
    }
  }

  PageLinks once;
  if (isToday(settings.outputStyle)) {
    // Each link once, in the order and the form of the TODAY link list.
    keepEachLinkOnce(context.memory, lines, nullptr, {}, once);
    BuiltPage list;
    if (!once.lines.empty())
      list = buildTodayLinkList(once.lines, settings, context.memory, sortingBegins);
    if (auto refused = lockRefusal(lock, {OutputOutcome::cannotWrite, output})) return *refused;
    if (files.replace(path, list.text) != FsStatus::Ok) return {OutputOutcome::cannotWrite, output};
  } else if (isYes(settings.siteSearchOption)) {
    if (auto refused = lockRefusal(lock, {OutputOutcome::cannotWrite, output})) return *refused;
    if (files.replace(path, lines) != FsStatus::Ok) return {OutputOutcome::cannotWrite, output};
  } else {
    // Link lines are sorted as an append file's would be, and written a
    // roomful at a time rather than built whole beside the unsorted ones.
    const SortedLinkLines sorted(lines, context.memory, sortingBegins);
    const std::size_t roomSize =
        std::min(sorted.size(), std::max(kWriteRoom, sorted.longestLine()));
    const std::unique_ptr<std::uint8_t[]> room =
        grantedArray<std::uint8_t>(context.memory, roomSize);
    // The writer holds one pointer, which takes no allocation of its own.
    struct Writing {
      const SortedLinkLines& sorted;
      std::span<std::uint8_t> room;
      bool compress;
    } writing{sorted, {room.get(), roomSize}, isYes(settings.compressOption)};
    const FileWriter writer = [&writing](const ByteSink& sink) {
      for (std::size_t next = 0; next < writing.sorted.lines();) {
        const std::size_t size = writing.sorted.write(writing.room, next, writing.compress);
        if (size != 0 && !sink(writing.room.first(size))) return false;
      }
      return true;
    };
    if (auto refused = lockRefusal(lock, {OutputOutcome::cannotWrite, output})) return *refused;
    if (files.replaceWith(path, writer) != FsStatus::Ok)
      return {OutputOutcome::cannotWrite, output};
  }
  if (written != nullptr) {
    if (const auto identity = files.identity(path)) written->emplace(*identity, name);
  }
  OutputResult created{OutputOutcome::created, output};
  created.repeats = once.repeats;
  return created;
}

}  // namespace

std::string directOutputName(std::string_view name) {
  std::size_t slash = name.rfind('/');
  std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot < start) dot = std::string_view::npos;
  return std::string(name.substr(0, dot)) + ".htl";
}

OutputResult writeExtraction(const RunContext& context, const Settings& settings,
                             const std::string& name, const std::string& pagePath,
                             std::span<const std::uint8_t> lines,
                             const SortingBegins& sortingBegins, FolderLock& lock,
                             AppendFile& append, WrittenOutputs* written) {
  if (isYes(settings.appendOption)) {
    const AddRule rule = isToday(settings.outputStyle)      ? AddRule::eachLinkOnce
                         : isYes(settings.siteSearchOption) ? AddRule::entries
                                                            : AddRule::linkLines;
    return append.add(context, rule, pagePath, lines, lock);
  }
  return writeDirectFile(context, settings, name, pagePath, lines, sortingBegins, lock, written);
}

}  // namespace tarn
