/*
 * Words the messages of a batch run, from the line on a single page to the closing summary. The
 * functions only build and return strings, leaving the writing to their caller. A page's line is
 * put together from its link count, where the links went and, when known, how many repeats were
 * left out.
 */
#include "messages/batch_words.h"

#include "core/file_names.h"

namespace tarn {

namespace {

/// "12 links", or "12 site-search entries (7 to 18)"; followed by ", read
/// as windows-1252," for a type 5 page whose character set the system
/// cannot convert.
std::string linksWritten(const ExtractionRun& run, bool siteSearch) {
  std::string text;
  if (!siteSearch) {
    text = counted(run.links, "link", "links");
  } else {
    text = counted(run.links, "site-search entry", "site-search entries");
    // With no entries there is no first or last number to name, so the range is left out.
    if (run.links > 0)
      text += " (" + std::to_string(run.firstEntry) + " to " + std::to_string(run.lastEntry) + ")";
  }
  if (run.readAsWindows1252) text += ", read as windows-1252,";
  return text;
}

}  // namespace

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string refusalLine(const std::string& name, const std::vector<std::string>& lines) {
  // Joins the parts with single spaces: a.htm with the parts "Not read." and "Too long." gives
  // "a.htm: Not read. Too long."
  std::string line = name + ":";
  for (const std::string& part : lines) line += " " + part;
  return line + "\n";
}

std::string pageLine(const std::string& page, const ExtractionRun& run, bool siteSearch) {
  const bool appended = run.output.outcome == OutputOutcome::appended;
  std::string line = page + ": " + linksWritten(run, siteSearch) +
                     (appended ? " appended to " + std::string(kAppendFileName)
                               : " written to " + run.output.name);
  // Tests whether a count is present, not whether it is above zero: a present count of 0 still
  // gives " (0 already there)" after an append.
  if (run.repeats) {
    line += appended ? " (" + std::to_string(*run.repeats) + " already there)"
                     : " (" + counted(*run.repeats, "repeat", "repeats") + " left out)";
  }
  return line + "\n";
}

std::string skippedLine(const std::string& page) {
  return page + ": skipped: TARN builds this file\n";
}

std::string builtLine(const BuildResult& built, bool siteSearch) {
  return std::string(kPageFileName) + ": " +
         (siteSearch ? "site search page of " : "link list of ") + std::to_string(built.count) +
         (siteSearch ? " entries" : " links") + "\n";
}

// Needs read to be at most pages, since the unsigned difference would wrap; 10 pages with 8 read
// gives 2 refused.
std::string summaryLine(std::size_t pages, std::size_t read, std::size_t links) {
  return std::to_string(pages) + " pages: " + std::to_string(read) + " read, " +
         std::to_string(pages - read) + " refused, " + std::to_string(links) + " links written\n";
}

// Ends without a line feed, so what is written next goes on in the same line; page 3 of 12 shows
// as [3/12] and the name.
std::string progressLine(std::size_t page, std::size_t pages, const std::string& name) {
  return std::string(kProgressCleared) + "[" + std::to_string(page) + "/" + std::to_string(pages) +
         "] " + name;
}

}  // namespace tarn
