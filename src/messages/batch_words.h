// The lines that a batch from the command line prints, each with its line
// feed, and the program's last word when memory runs out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pages/build_outcome.h"
#include "runs/extraction.h"

namespace tarn {

constexpr std::string_view kCompressWithSiteSearch =
    "tarn: --compress cannot go with 'Site Search' YES\n";
constexpr std::string_view kPageExists = "tarn.htm exists: add --replace to replace it.\n";
constexpr std::string_view kOutOfMemory = "tarn: out of memory\n";

/// "NAME:" and the lines of a message, each behind one blank.
std::string refusalLine(const std::string& name, const std::vector<std::string>& lines);

/// "12 links", or "1 link": `count` and its noun.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

/// A completed page: "a.htm: 12 links appended to tarnapp.htl", or "12
/// site-search entries (7 to 18) written to a.htl", and so on; "12 links,
/// read as windows-1252, appended ..." for a type 5 page whose character
/// set the system cannot convert. A run that kept each link once
/// (run.repeats) adds " (30 already there)" to an append, " (3 repeats
/// left out)" to a direct output.
std::string pageLine(const std::string& page, const ExtractionRun& run, bool siteSearch);

/// A page that is one of the program's own working files, which the batch
/// passes over: "tarn.htm: skipped: TARN builds this file".
std::string skippedLine(const std::string& page);

/// A completed build: "tarn.htm: site search page of 3 entries", or
/// "tarn.htm: link list of 3 links".
std::string builtLine(const BuildResult& built, bool siteSearch);

/// A batch of more than one page: "3 pages: 2 read, 1 refused, 9 links written".
std::string summaryLine(std::size_t pages, std::size_t read, std::size_t links);

/// Which page of how many the batch is at, written over the line before.
std::string progressLine(std::size_t page, std::size_t pages, const std::string& name);
/// Takes the progress line away.
constexpr std::string_view kProgressCleared = "\r\x1b[K";

}  // namespace tarn
