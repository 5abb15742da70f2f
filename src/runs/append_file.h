// The append file as the pages of one command leave it: read once, before
// the first page adds to it, and replaced once, after the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/folder_lock.h"
#include "runs/extraction_output.h"
#include "runs/run_context.h"

namespace tarn {

class AppendFile {
 public:
  /// Starts from an empty tarnapp.htl (--fresh), which write() puts on disk
  /// even when no page adds to it: the folder lock taken (busy gives
  /// folderBusy), and tarnapp.htl looked up and, when it is there, one this
  /// user may write; otherwise cannotWrite naming the append file. No value
  /// when the start is made.
  std::optional<OutputResult> startEmpty(const RunContext& context, FolderLock& lock);

  /// Adds the `lines` of the page found as `pagePath`, as an append of one
  /// page would put them into tarnapp.htl, and gives what that append
  /// would come to: a page that is the append file (by samePlace, or by
  /// sameFile: a hard link) is refused as wouldReplace; then `lock` is taken
  /// as takeRunLock says (busy gives folderBusy, a lock that fails
  /// cannotWriteAppendFile); the first add reads tarnapp.htl (a look-up or
  /// read that fails gives cannotWriteAppendFile, and the next add tries
  /// again); lines of the other kind than `siteSearch` says, where the text
  /// before the first 1Ah holds some (holdsEntries, holdsLinkLines), refuse
  /// the page as holdsEntries or holdsLinkLines; lines that would take the
  /// file past kMaxFileBytes as appendFileTooLarge. Otherwise the lines go
  /// in (insertLinesAt) and the page is appended, on disk once write() has
  /// put it there. A refused page adds nothing.
  OutputResult add(const RunContext& context, bool siteSearch, const std::string& pagePath,
                   std::span<const std::uint8_t> lines, FolderLock& lock);

  /// Replaces tarnapp.htl whole with what the adds left, when they changed
  /// it (or startEmpty began); true when it is written or nothing was to be
  /// written. A replace that fails leaves tarnapp.htl as it was.
  bool write(FileSystem& files);

 private:
  bool loaded_ = false;
  bool changed_ = false;
  std::string path_;
  std::vector<std::uint8_t> content_;
  /// collectedEnd of content_.
  std::size_t end_ = 0;
  /// Whether the text before end_ holds link lines, or site-search entries.
  bool holdsLinkLines_ = false;
  bool holdsEntries_ = false;

  /// The kinds of line the text before end_ holds, from `from` on.
  void noteKinds(std::size_t from);
};

}  // namespace tarn
