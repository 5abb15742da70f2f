// Extraction output: the extracted text appended to tarnapp.htl, or written
// to a direct output file named after the page.
#pragma once

#include <string>
#include <string_view>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// The append file, where the links of many pages accumulate.
constexpr const char* kAppendFileName = "tarnapp.htl";
/// The longest append file that an append may leave.
constexpr std::size_t kMaxAppendBytes = 65535;

/// The direct output name for the page `name`: the same folder, the file's
/// own name up to its first dot, then ".htl" ("sub/index.html" gives
/// "sub/index.htl", "readme" gives "readme.htl").
std::string directOutputName(std::string_view name);

/// Puts state.outputBuffer on disk as appendOption says, then saves the
/// settings and ends with endTaskCompleted. `pagePath` is the source page as
/// found.
///
/// Append (YES): tarnapp.htl, as found or new, is replaced whole by its old
/// content followed by the new lines; then "File APPENDED to TARNAPP.HTL"
/// and, for site-search entries, the hint to press F10.
///
/// Direct (NO): the name formed by directOutputName goes into sourceName; the
/// file, as found or new, is replaced whole by the site-search entries as
/// they stand, or by the link lines after sortLinkLines (directOutputFlag
/// set); then "     File created is: " and the name.
///
/// Refusals (bell, exit status 1, every file as it was, settings unsaved):
/// a direct output that would replace the page or the append file of the
/// current folder; an append file that would pass kMaxAppendBytes; a lookup,
/// read or replace that fails, an existing file included that may not be
/// written.
Ending writeExtraction(ProgramState& state, const std::string& pagePath);

}  // namespace tarn
