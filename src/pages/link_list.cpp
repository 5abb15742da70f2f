/*
 * Loads, checks, sorts and writes in that order, returning at the first step that reports a
 * failure, so writePage only gets a finished page.
 */
#include "pages/link_list.h"

#include "core/text.h"
#include "pages/build_files.h"
#include "sort/link_lines.h"

namespace tarn {

namespace {

bool contains(std::span<const std::uint8_t> text, std::uint8_t byte) {
  return findByte(text, 0, byte) != text.size();
}

}  // namespace

BuildResult buildLinkListPage(FileSystem& files, Memory& memory, const Settings& settings,
                              WorkBuffers& buffers, const SortingBegins& sortingBegins) {
  if (BuildOutcome loaded = loadAppendFile(files, memory, buffers.source);
      loaded != BuildOutcome::built)
    return {loaded, 0};
  const std::vector<std::uint8_t>& text = buffers.source;
  // The text is already cut at its first 1Ah, so a bracket behind that byte does not refuse the
  // build.
  if (contains(text, '[') || contains(text, ']')) return {BuildOutcome::holdsSiteSearchEntries, 0};

  const SortedLines page =
      sortLinkLines(text, isYes(settings.compressOption), memory, sortingBegins);
  if (!writePage(files, page.text)) return {BuildOutcome::cannotWritePage, 0};
  // The 0 is the line, which has a meaning only for damagedEntry.
  return {BuildOutcome::built, 0, page.lines};
}

}  // namespace tarn
