// The append file as the pages of one command leave it: read once, before
// the first page adds to it, and replaced once, after the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/memory.h"
#include "files/folder_lock.h"
#include "lines/link_set.h"
#include "runs/extraction_output.h"
#include "runs/run_context.h"

namespace tarn {

/// How an add takes a page's lines.
enum class AddRule {
  /// Link lines, into a file that holds no site-search entries.
  linkLines,
  /// Site-search entries, into a file that holds no link lines.
  entries,
  /// Link lines into a file of either kind, each link once.
  eachLinkOnce,
};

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
  /// again). Then, as `rule` says:
  ///
  /// linkLines and entries: lines of the other kind, where the text before
  /// the first 1Ah holds some (holdsEntries, holdsLinkLines), refuse the
  /// page as holdsEntries or holdsLinkLines; lines that would take the file
  /// past kMaxFileBytes as appendFileTooLarge. Otherwise the lines go in
  /// (insertLinesAt).
  ///
  /// eachLinkOnce: `lines` are link lines, each ended by CR LF; of them go in
  /// only those whose link is one with no link of the collected text (link
  /// lines and entries alike: readLinkAt, sameLink) nor of a line before it,
  /// and the result's repeats counts those left out. When the collected
  /// text's last line has no line end, a CR LF goes in first. Lines that
  /// pass kMaxFileBytes on their own (where link type 5 stops writing), or
  /// new lines that would take the file past it, refuse the page as
  /// appendFileTooLarge.
  ///
  /// The page is then appended, on disk once write() has put it there. A
  /// refused page adds nothing.
  OutputResult add(const RunContext& context, AddRule rule, const std::string& pagePath,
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
  /// Whether the text before kindsNoted_ holds link lines, or site-search
  /// entries.
  bool holdsLinkLines_ = false;
  bool holdsEntries_ = false;
  std::size_t kindsNoted_ = 0;
  /// The links of the text before end_, each once, while linksHeld_.
  LinkSet links_;
  bool linksHeld_ = false;
  /// Whether an add has passed over the collected text instead.
  bool scanned_ = false;

  /// Notes the kinds of line of the text before end_: the lines from the
  /// one that kindsNoted_ stands in are looked at.
  void noteKinds();
  /// Makes links_ hold the links of the text before end_.
  void holdLinks(Memory& memory);
  OutputResult addEachLinkOnce(Memory& memory, std::span<const std::uint8_t> lines);
};

}  // namespace tarn
