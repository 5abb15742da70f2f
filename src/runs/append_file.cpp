/*
 * Gathers the lines of successive pages in content_ and puts them on disk in one replace. Lines go
 * in at end_, not at the back of content_, so the bytes from the first 1Ah on stay behind them.
 * The first read happens under the folder lock, and later adds build on the bytes in memory. A
 * page is refused before its first insertion, so content_ then stays as it was.
 */
#include "runs/append_file.h"

#include "core/file_names.h"
#include "core/limits.h"
#include "core/text.h"
#include "lines/append_text.h"
#include "lines/collected_scan.h"
#include "runs/own_files.h"
#include "runs/run_lock.h"
#include "runs/whole_file.h"

namespace tarn {

// Looks only at what came in since the last call, but starts again at the beginning of the line
// kindsNoted_ stands in, as later bytes may have continued that line. The flags only go from false
// to true, since no add removes a line.
void AppendFile::noteKinds() {
  const std::size_t from = lineStartBefore(content_, kindsNoted_);
  const auto text = std::span<const std::uint8_t>(content_).subspan(from, end_ - from);
  holdsLinkLines_ = holdsLinkLines_ || holdsLinkLines(text);
  holdsEntries_ = holdsEntries_ || holdsEntries(text);
  kindsNoted_ = end_;
}

void AppendFile::holdLinks(Memory& memory) {
  // A set once held stays current, because addEachLinkOnce enters its own new links; a plain
  // append clears linksHeld_ instead.
  if (linksHeld_) return;
  links_ = LinkSet();
  holdCollected(memory, std::span<const std::uint8_t>(content_).first(end_), links_);
  linksHeld_ = true;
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
  // NotFound passes both tests: write() then creates the file.
  if (found.status == FsStatus::Ok && !context.files.writable(found.path)) return cannotWrite;
  path_ = found.pathToWrite(kAppendFileName);
  content_.clear();
  end_ = 0;
  // Keeps the first add() from reading the old file back in.
  loaded_ = true;
  changed_ = true;
  return std::nullopt;
}

OutputResult AppendFile::add(const RunContext& context, AddRule rule, const std::string& pagePath,
                             std::span<const std::uint8_t> lines, FolderLock& lock) {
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

  // loaded_ is set only after the look-up and the read, so an add that failed here leaves the next
  // one to start over. A file that is not there counts as empty text.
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
    loaded_ = true;
  }
  if (rule == AddRule::eachLinkOnce) return addEachLinkOnce(context.memory, lines);

  // Runs before the insertion, so the flags tell what earlier text holds; this page's own lines
  // are noted by the next such add.
  noteKinds();
  if (!lines.empty()) {
    if (rule == AddRule::entries && holdsLinkLines_)
      return {OutputOutcome::holdsLinkLines, kAppendFileName};
    if (rule == AddRule::linkLines && holdsEntries_)
      return {OutputOutcome::holdsEntries, kAppendFileName};
  }
  // The whole of content_ counts, with the bytes from the 1Ah on, and a total of exactly
  // kMaxFileBytes still fits.
  if (content_.size() + lines.size() > kMaxFileBytes)
    return {OutputOutcome::appendFileTooLarge, {}};
  insertLinesAt(context.memory, content_, end_, lines);
  end_ += lines.size();
  // links_ knows nothing of the lines just added, so the next eachLinkOnce add must collect the
  // links anew.
  linksHeld_ = false;
  changed_ = true;
  return {OutputOutcome::appended, {}};
}

OutputResult AppendFile::addEachLinkOnce(Memory& memory, std::span<const std::uint8_t> lines) {
  // Tested before repeats are left out: too many lines are refused even if few of them are new.
  if (lines.size() > kMaxFileBytes) return {OutputOutcome::appendFileTooLarge, {}};
  PageLinks page;
  const auto collected = std::span<const std::uint8_t>(content_).first(end_);
  if (linksHeld_ || scanned_) {
    // Many pages: the collected links are held once, and each page's new
    // ones join them.
    holdLinks(memory);
    keepEachLinkOnce(memory, lines, &links_, collected, page);
  } else {
    // For one page a pass over the collected text costs less than holding
    // its links.
    keepEachLinkOnce(memory, lines, nullptr, {}, page);
    leaveOutCollected(memory, collected, page);
    scanned_ = true;
  }
  // The new lines begin a line of their own, where readLinkAt finds them.
  static constexpr std::string_view kLineEnd = "\r\n";
  // With end_ 40 and no line feed at 39, 25 new bytes make added 27: CR LF goes to 40 and 41, and
  // the lines begin at 42. A page whose links are all repeats adds no line end either.
  const bool lineOpen = !page.lines.empty() && end_ > 0 && content_[end_ - 1] != '\n';
  const std::size_t added = page.lines.size() + (lineOpen ? kLineEnd.size() : 0);
  if (content_.size() + added > kMaxFileBytes) return {OutputOutcome::appendFileTooLarge, {}};
  if (lineOpen) {
    insertLinesAt(memory, content_, end_, bytesOf(kLineEnd));
    end_ += kLineEnd.size();
  }
  insertLinesAt(memory, content_, end_, page.lines);
  if (linksHeld_) {
    // The starts count from the beginning of page.lines, the set wants places in content_, so end_
    // must not move past the new lines until this loop is done.
    for (std::size_t i = 0; i < page.starts.size(); ++i)
      links_.insertNew(memory, page.hashes[i], end_ + page.starts[i]);
  }
  end_ += page.lines.size();
  changed_ = true;
  OutputResult result{OutputOutcome::appended, {}};
  result.repeats = page.repeats;
  return result;
}

bool AppendFile::write(FileSystem& files) {
  if (!changed_) return true;
  // changed_ stays true after a failed replace, so another call tries again.
  if (files.replace(path_, content_) != FsStatus::Ok) return false;
  changed_ = false;
  return true;
}

}  // namespace tarn
