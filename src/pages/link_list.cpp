#include "pages/link_list.h"

#include <algorithm>

#include "pages/build_files.h"
#include "pages/build_start.h"
#include "pages/capitalise.h"
#include "pages/site_search.h"
#include "shell/main_screen.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kCr = 0x0D;

std::size_t findFrom(Bytes text, std::size_t from, std::uint8_t byte) {
  auto it = std::find(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), byte);
  return static_cast<std::size_t>(it - text.begin());
}

/// Cuts `text` into pieces and appends one record per piece to `records`:
/// the link text (capitalised, or "!!" in front of an empty one), a line
/// feed, the head, a NUL. Returns the number of records.
std::size_t makeLinkRecords(ProgramState& state, Bytes text, std::vector<std::uint8_t>& records) {
  const std::size_t end = text.size();
  std::size_t count = 0;
  std::size_t pieceStart = 0;
  for (;;) {
    std::size_t firstClose = findFrom(text, pieceStart, '>');
    if (firstClose == end) return count;  // no '>' left: these bytes form no piece

    // The head takes every tag that opens directly after its last '>'.
    std::size_t headEnd = firstClose + 1;
    bool emptyText = false;
    while (headEnd < end && text[headEnd] == '<') {
      if (headEnd + 1 < end && text[headEnd + 1] == '/') {
        emptyText = true;
        break;
      }
      std::size_t close = findFrom(text, headEnd + 1, '>');
      headEnd = close == end ? end : close + 1;
    }

    std::size_t lineEnd = findFrom(text, headEnd, kLf);
    std::size_t textStart = records.size();
    if (emptyText) appendText(state, records, "!!");
    appendBytes(state, records, text.subspan(headEnd, lineEnd - headEnd));
    if (!emptyText) {
      std::span<std::uint8_t> linkText(records.data() + textStart, records.size() - textStart);
      auto tag = std::find(linkText.begin(), linkText.end(), '<');
      capitaliseFirstWord(linkText.first(static_cast<std::size_t>(tag - linkText.begin())));
    }
    const std::uint8_t tail[] = {kLf};
    appendBytes(state, records, tail);
    appendBytes(state, records, text.subspan(pieceStart, headEnd - pieceStart));
    const std::uint8_t nul[] = {0};
    appendBytes(state, records, nul);
    ++count;

    if (lineEnd == end) return count;
    pieceStart = lineEnd + 1;
  }
}

/// Turns each sorted record back into its line: head, link text, line feed.
std::vector<std::uint8_t> rebuildLines(ProgramState& state, Bytes sorted) {
  std::vector<std::uint8_t> lines;
  state.ensureCapacity(lines, sorted.size());
  std::size_t start = 0;
  while (start < sorted.size()) {
    std::size_t nul = findFrom(sorted, start, 0);
    Bytes record = sorted.subspan(start, nul - start);
    std::size_t lf = findFrom(record, 0, kLf);
    if (lf < record.size()) appendBytes(state, lines, record.subspan(lf + 1));
    appendBytes(state, lines, record.first(lf));
    const std::uint8_t tail[] = {kLf};
    appendBytes(state, lines, tail);
    start = nul + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::uint8_t> sortLinkLines(ProgramState& state, std::span<const std::uint8_t> text) {
  state.settings.counterDigitsMinusOne = 0;
  std::vector<std::uint8_t> records;
  state.ensureCapacity(records, text.size() + text.size() / 2 + 1);
  std::size_t count = makeLinkRecords(state, text, records);

  showSortingStatus(state);
  state.sortedBuffer = sortRecords(records, count, 0, 4);
  std::vector<std::uint8_t> lines = rebuildLines(state, state.sortedBuffer);

  if (isYes(state.settings.compressOption))
    std::erase_if(lines, [](std::uint8_t c) { return c == kCr || c == kLf; });
  return lines;
}

std::optional<Ending> buildLinkListPage(ProgramState& state) {
  switch (checkBuildStart(state)) {
    case BuildStart::backToKeyLoop:
      return std::nullopt;
    case BuildStart::userTerminated:
      return endTerminatedByUser(state);
    case BuildStart::proceed:
      break;
  }
  if (auto refused = loadAppendFile(state)) return refused;

  const std::vector<std::uint8_t>& text = state.sourceBuffer;
  if (std::any_of(text.begin(), text.end(), [](std::uint8_t c) { return c == '[' || c == ']'; })) {
    Screen& screen = state.console.screen;
    state.console.soundBell();
    screen.gotoRowCol(12, 0);
    screen.printText("TARNAPP.HTL is for 'Site Search' it has [] in it.");
    screen.newLine();
    screen.printText("Please remove file and create with 'Site Search' showing 'NO',");
    screen.newLine();
    screen.printText("or Edit TARNAPP.HTL and remove the [].");
    screen.newLine();
    return endProgram(state, 1);
  }

  std::vector<std::uint8_t> page = sortLinkLines(state, text);
  if (auto failed = writePage(state, page)) return failed;
  return finishBuild(state);
}

}  // namespace tarn
