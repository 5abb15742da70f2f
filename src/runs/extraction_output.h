// Extraction output: the extracted lines put into tarnapp.htl, or written
// to a direct output file named after the page.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/settings_values.h"
#include "core/sorting.h"
#include "files/folder_lock.h"
#include "runs/run_context.h"

namespace tarn {

/// The direct output name for the page `name`: the same folder, the file's
/// own name up to its first dot, then ".htl" ("sub/index.html" gives
/// "sub/index.htl", "readme" gives "readme.htl").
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
  /// The direct output file would be the page itself or the append file;
  /// or, for an append, the page is the append file.
  wouldReplace,
  /// The direct output file cannot be looked up or replaced.
  cannotWrite,
  /// Another run held the folder lock throughout the wait.
  folderBusy,
};

struct OutputResult {
  OutputOutcome outcome = OutputOutcome::appended;
  /// The direct output file's name: the page's folder as found, then the
  /// name directOutputName formed; for an append empty, or the append
  /// file's name when the page is that file.
  std::string name;
  bool operator==(const OutputResult&) const = default;
};

/// Puts `lines` on disk as settings.appendOption says. `name` is the page's
/// name as given, `pagePath` the page as found. `lock` is taken just before
/// the file is read or written that is replaced (and kept for the caller to
/// release once the settings are saved), as takeRunLock says: busy gives
/// folderBusy, a lock that fails the file's cannotWrite outcome.
///
/// Append (YES): a page that is the append file (by samePlace) is refused
/// as wouldReplace. Otherwise tarnapp.htl, as found or new, is replaced
/// whole by its old content with the new lines put in by insertLines.
///
/// Direct (NO): the file named by directOutputName, in the folder of
/// `pagePath` (where the page was found), as found or new, is replaced
/// whole by the site-search entries as they stand, or by the link lines
/// after sortLinkLines (compressed with compressOption YES; its
/// `sortingBegins` is called just before the sort).
///
/// Every outcome but appended and created leaves every file as it was.
OutputResult writeExtraction(const RunContext& context, const Settings& settings,
                             const std::string& name, const std::string& pagePath,
                             std::span<const std::uint8_t> lines,
                             const SortingBegins& sortingBegins, FolderLock& lock);

/// Empties tarnapp.htl (as found, or new) under the folder lock, before a
/// batch's first page. No value when it is empty; otherwise the refusal:
/// folderBusy, or cannotWrite naming the append file.
std::optional<OutputResult> emptyAppendFile(const RunContext& context);

}  // namespace tarn
