// Extraction output: the extracted lines put into tarnapp.htl, or written
// to a direct output file named after the page.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/folder_lock.h"
#include "runs/run_context.h"

namespace tarn {

/// The direct output name for the page `name`: the same folder, the file's
/// own name up to its last dot, then ".htl" ("sub/index.html" gives
/// "sub/index.htl", "os.path.html" gives "os.path.htl", "readme" gives
/// "readme.htl").
std::string directOutputName(std::string_view name);

enum class OutputOutcome {
  /// The lines are at the end of tarnapp.htl's text.
  appended,
  /// The direct output file is written.
  created,
  /// tarnapp.htl cannot be looked up, read or replaced.
  cannotWriteAppendFile,
  /// tarnapp.htl would pass kMaxFileBytes.
  appendFileTooLarge,
  /// Link lines would go into a tarnapp.htl that holds site-search entries.
  holdsEntries,
  /// Site-search entries would go into a tarnapp.htl that holds link lines.
  holdsLinkLines,
  /// The direct output file would be the page itself or the append file;
  /// or, for an append, the page is the append file.
  wouldReplace,
  /// The direct output file cannot be looked up or replaced.
  cannotWrite,
  /// The direct output file is one that an earlier page of the same
  /// command wrote.
  writtenAlready,
  /// Another run held the folder lock throughout the wait.
  folderBusy,
};

struct OutputResult {
  OutputResult() = default;
  OutputResult(OutputOutcome outcome, std::string name, std::string writtenBy = {})
      : outcome(outcome), name(std::move(name)), writtenBy(std::move(writtenBy)) {}

  OutputOutcome outcome = OutputOutcome::appended;
  /// The direct output file's name: the page's folder as found, then the
  /// name directOutputName formed; for an append empty, or the append
  /// file's name when the page is that file.
  std::string name;
  /// For writtenAlready: the earlier page, by the name it was given as.
  std::string writtenBy;
  /// Appended or created with each link once: the lines left out, each
  /// one with a link collected before it.
  std::size_t repeats = 0;
  bool operator==(const OutputResult&) const = default;
};

/// The direct output files that one command has written, each with the
/// name of the page it was written for.
using WrittenOutputs = std::map<FileIdentity, std::string>;

class AppendFile;

/// Puts `lines` on disk as settings.appendOption says. `name` is the page's
/// name as given, `pagePath` the page as found. `lock` is taken just before
/// the file is read or written that is replaced (and kept for the caller to
/// release once the settings are saved), as takeRunLock says: busy gives
/// folderBusy, a lock that fails the file's cannotWrite outcome. With
/// settings.outputStyle TODAY the lines are link lines, each link kept once.
///
/// Append (YES): the lines go into `append` (AppendFile::add, the rule
/// eachLinkOnce with TODAY, else linkLines or entries as 'Site Search'
/// says), which tarnapp.htl holds once the caller has written it.
///
/// Direct (NO): the file named by directOutputName, in the folder of
/// `pagePath` (where the page was found), as found or new, is replaced
/// whole by the site-search entries as they stand, or by the link lines
/// after sortLinkLines (compressed with compressOption YES; its
/// `sortingBegins` is called just before the sort); with TODAY, of the
/// lines whose links are one only the first, the result's repeats counting
/// the others (keepEachLinkOnce). With `written`, a file there whose
/// identity it holds is refused as writtenAlready, and the file created is
/// added to it with `name`.
///
/// Every outcome but appended and created leaves every file as it was.
OutputResult writeExtraction(const RunContext& context, const Settings& settings,
                             const std::string& name, const std::string& pagePath,
                             std::span<const std::uint8_t> lines,
                             const SortingBegins& sortingBegins, FolderLock& lock,
                             AppendFile& append, WrittenOutputs* written = nullptr);

}  // namespace tarn
