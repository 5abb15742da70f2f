#include "runs/extraction_output.h"

#include <vector>

#include "core/file_names.h"
#include "core/limits.h"
#include "files/path_parts.h"
#include "lines/append_text.h"
#include "runs/own_files.h"
#include "runs/run_lock.h"
#include "runs/whole_file.h"
#include "sort/link_lines.h"

namespace tarn {

namespace {

/// The append file of the current folder, as found or as it would be made.
std::string appendFilePath(FileSystem& files) {
  return files.find(kAppendFileName).pathToWrite(kAppendFileName);
}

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

/// Whether `content`, the append file as read, holds lines of the other
/// kind than `siteSearch` adds.
std::optional<OutputOutcome> otherKind(std::span<const std::uint8_t> content, bool siteSearch) {
  const auto collected = content.first(collectedEnd(content));
  if (siteSearch && holdsLinkLines(collected)) return OutputOutcome::holdsLinkLines;
  if (!siteSearch && holdsEntries(collected)) return OutputOutcome::holdsEntries;
  return std::nullopt;
}

OutputResult appendToFile(const RunContext& context, bool siteSearch, const std::string& pagePath,
                          std::span<const std::uint8_t> lines, FolderLock& lock) {
  FileSystem& files = context.files;
  const std::string appendFile = appendFilePath(files);
  if (files.samePlace(pagePath, appendFile) || sameFile(files, pagePath, appendFile))
    return {OutputOutcome::wouldReplace, kAppendFileName};
  if (auto refused = lockRefusal(lock, {OutputOutcome::cannotWriteAppendFile, {}})) return *refused;

  FoundFile found = files.find(kAppendFileName);
  if (found.status == FsStatus::Failed) return {OutputOutcome::cannotWriteAppendFile, {}};

  std::vector<std::uint8_t> content;
  const std::string path = found.pathToWrite(kAppendFileName);
  // A file already past the limit is too large whatever is appended.
  if (found.status == FsStatus::Ok &&
      readWholeFile(files, context.memory, found, content) == WholeRead::failed)
    return {OutputOutcome::cannotWriteAppendFile, {}};
  if (!lines.empty()) {
    if (const auto refused = otherKind(content, siteSearch)) return {*refused, kAppendFileName};
  }
  if (content.size() + lines.size() > kMaxFileBytes) return {OutputOutcome::appendFileTooLarge, {}};
  insertLines(context.memory, content, lines);
  if (files.replace(path, content) != FsStatus::Ok)
    return {OutputOutcome::cannotWriteAppendFile, {}};
  return {OutputOutcome::appended, {}};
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

  std::vector<std::uint8_t> sorted;
  std::span<const std::uint8_t> data = lines;
  if (!isYes(settings.siteSearchOption)) {
    // Link lines are sorted as an append file's would be.
    sorted =
        sortLinkLines(lines, isYes(settings.compressOption), context.memory, sortingBegins).text;
    data = sorted;
  }
  if (auto refused = lockRefusal(lock, {OutputOutcome::cannotWrite, output})) return *refused;
  if (files.replace(path, data) != FsStatus::Ok) return {OutputOutcome::cannotWrite, output};
  if (written != nullptr) {
    if (const auto identity = files.identity(path)) written->emplace(*identity, name);
  }
  return {OutputOutcome::created, output};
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
                             WrittenOutputs* written) {
  if (isYes(settings.appendOption))
    return appendToFile(context, isYes(settings.siteSearchOption), pagePath, lines, lock);
  return writeDirectFile(context, settings, name, pagePath, lines, sortingBegins, lock, written);
}

std::optional<OutputResult> emptyAppendFile(const RunContext& context) {
  const OutputResult cannotWrite{OutputOutcome::cannotWrite, kAppendFileName};
  FolderLock lock(context.files, context.lockPatience);
  if (auto refused = lockRefusal(lock, cannotWrite)) return refused;
  const FoundFile found = context.files.find(kAppendFileName);
  if (found.status != FsStatus::Failed) {
    if (context.files.replace(found.pathToWrite(kAppendFileName), {}) == FsStatus::Ok)
      return std::nullopt;
  }
  return cannotWrite;
}

}  // namespace tarn
