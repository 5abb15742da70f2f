// Pages and F10 from the command line, without the screen.
#pragma once

#include <cstdio>

#include "batch/command_line.h"
#include "core/memory.h"
#include "files/file_system.h"

namespace tarn {

/// Where a batch reports: a line a page (and one for the build) to `out`, a
/// refused page's line to `err`; with `progress`, a batch of more than one
/// page also shows on `err` which page it is at, one line rewritten in place.
struct BatchOutput {
  std::FILE* out;
  std::FILE* err;
  bool progress;
};

/// Runs `request`: the settings read from tarn.cfg and set by the options;
/// with --build and no --replace, a tarn.htm that may be there refuses the
/// whole batch before anything is read; --fresh takes the folder lock and
/// starts from an empty tarnapp.htl (AppendFile::startEmpty); then each
/// page (pagesOf) as Enter on the main screen would run it, all under one
/// SharedFiles (collectPage: a refused page leaves the settings as they
/// were before it, its line on `err` at once, and the batch goes on),
/// except a page that is one of the working files (isOwnFile), which is
/// skipped with a line on `err` and counts for nothing; then finishPages
/// with the settings of the last completed page, after which the appended
/// pages' lines are printed (or, when tarnapp.htl cannot be written, one
/// line that says so); then --build as F10 would, under the same lock,
/// numbering from the Last APP that stood before the first page; with more
/// than one page counted, a summary line.
/// Returns the exit status: 0 when every page and the build completed and
/// every line could be written, 1 when any was refused or a line could not
/// be written (a full disk, a closed pipe), 2 for options that tarn.cfg
/// makes impossible (--compress where 'Site Search' ends up YES), found
/// before any page.
int runBatch(const BatchRequest& request, FileSystem& files, Memory& memory,
             const BatchOutput& output);

}  // namespace tarn
