#include "runs/append_file.h"

#include "core/file_names.h"
#include "core/limits.h"
#include "lines/append_text.h"
#include "runs/own_files.h"
#include "runs/run_lock.h"
#include "runs/whole_file.h"

namespace tarn {

void AppendFile::noteKinds(std::size_t from) {
  const auto text = std::span<const std::uint8_t>(content_).subspan(from, end_ - from);
  holdsLinkLines_ = holdsLinkLines_ || holdsLinkLines(text);
  holdsEntries_ = holdsEntries_ || holdsEntries(text);
}

std::optional<OutputResult> AppendFile::startEmpty(const RunContext& context, FolderLock& lock) {
  const OutputResult cannotWrite{OutputOutcome::cannotWrite, kAppendFileName};
  switch (takeRunLock(lock)) {
    case RunLock::goOn:
      break;
    case RunLock::busy:
      return OutputResult{OutputOutcome::folderBusy, kAppendFileName};
    case RunLock::failed:
      return cannotWrite;
  }
  const FoundFile found = context.files.find(kAppendFileName);
  if (found.status == FsStatus::Failed) return cannotWrite;
  if (found.status == FsStatus::Ok && !context.files.writable(found.path)) return cannotWrite;
  path_ = found.pathToWrite(kAppendFileName);
  content_.clear();
  end_ = 0;
  loaded_ = true;
  changed_ = true;
  return std::nullopt;
}

OutputResult AppendFile::add(const RunContext& context, bool siteSearch,
                             const std::string& pagePath, std::span<const std::uint8_t> lines,
                             FolderLock& lock) {
  FileSystem& files = context.files;
  const std::string appendFile = appendFilePath(files);
  if (files.samePlace(pagePath, appendFile) || sameFile(files, pagePath, appendFile))
    return {OutputOutcome::wouldReplace, kAppendFileName};
  switch (takeRunLock(lock)) {
    case RunLock::goOn:
      break;
    case RunLock::busy:
      return {OutputOutcome::folderBusy, {}};
    case RunLock::failed:
      return {OutputOutcome::cannotWriteAppendFile, {}};
  }

  if (!loaded_) {
    const FoundFile found = files.find(kAppendFileName);
    if (found.status == FsStatus::Failed) return {OutputOutcome::cannotWriteAppendFile, {}};
    content_.clear();
    // A file already past the limit is too large whatever is appended.
    if (found.status == FsStatus::Ok &&
        readWholeFile(files, context.memory, found, content_) == WholeRead::failed)
      return {OutputOutcome::cannotWriteAppendFile, {}};
    path_ = found.pathToWrite(kAppendFileName);
    end_ = collectedEnd(content_);
    noteKinds(0);
    loaded_ = true;
  }
  if (!lines.empty()) {
    if (siteSearch && holdsLinkLines_) return {OutputOutcome::holdsLinkLines, kAppendFileName};
    if (!siteSearch && holdsEntries_) return {OutputOutcome::holdsEntries, kAppendFileName};
  }
  if (content_.size() + lines.size() > kMaxFileBytes)
    return {OutputOutcome::appendFileTooLarge, {}};
  const std::size_t lastLine = lineStartBefore(content_, end_);
  insertLinesAt(context.memory, content_, end_, lines);
  end_ += lines.size();
  noteKinds(lastLine);
  changed_ = true;
  return {OutputOutcome::appended, {}};
}

bool AppendFile::write(FileSystem& files) {
  if (!changed_) return true;
  if (files.replace(path_, content_) != FsStatus::Ok) return false;
  changed_ = false;
  return true;
}

}  // namespace tarn
