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

// Pieces are often a few bytes long, so plain loops beat library calls here.
std::size_t findFrom(Bytes text, std::size_t from, std::uint8_t byte) {
  while (from < text.size() && text[from] != byte) ++from;
  return from;
}

/// Writes bytes one piece after another into a buffer sized beforehand.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out), next_(out.data()) {}
  void put(Bytes bytes) {
    std::uint8_t* to = next_;  // a local pointer: the stores cannot alias it
    for (std::uint8_t b : bytes) *to++ = b;
    next_ = to;
  }
  void put(std::uint8_t byte) { *next_++ = byte; }
  std::size_t at() const { return static_cast<std::size_t>(next_ - out_.data()); }
  /// Cuts the buffer to what was written.
  void finish() { out_.resize(at()); }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint8_t* next_;
};

/// Cuts `text` into pieces and writes one record per piece into `records`:
/// the link text (capitalised, or "!!" in front of an empty one), a line
/// feed, the head, a NUL. Returns the number of records.
std::size_t makeLinkRecords(ProgramState& state, Bytes text, std::vector<std::uint8_t>& records) {
  // Each piece holds a '>' and adds at most "!!", a line feed and a NUL.
  std::size_t pieces = static_cast<std::size_t>(std::count(text.begin(), text.end(), '>'));
  state.ensureCapacity(records, text.size() + 4 * pieces);
  records.resize(text.size() + 4 * pieces);
  Writer out(records);

  const std::size_t end = text.size();
  std::size_t count = 0;
  std::size_t pieceStart = 0;
  while (pieceStart < end) {
    std::size_t firstClose = findFrom(text, pieceStart, '>');
    if (firstClose == end) break;  // no '>' left: these bytes form no piece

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
    Bytes linkText = text.subspan(headEnd, lineEnd - headEnd);
    if (emptyText) {
      out.put('!');
      out.put('!');
      out.put(linkText);
    } else {
      std::size_t textAt = out.at();
      out.put(linkText);
      std::size_t tag = findFrom(linkText, 0, '<');
      capitaliseFirstWord(std::span<std::uint8_t>(records.data() + textAt, tag));
    }
    out.put(kLf);
    out.put(text.subspan(pieceStart, headEnd - pieceStart));
    out.put(0);
    ++count;
    pieceStart = lineEnd + 1;
  }
  out.finish();
  return count;
}

/// Turns each sorted record back into its line: head, link text, line feed.
std::vector<std::uint8_t> rebuildLines(ProgramState& state, Bytes sorted) {
  // Each line takes its record's bytes less the NUL, plus a line feed.
  std::vector<std::uint8_t> lines;
  state.ensureCapacity(lines, sorted.size() + 1);
  lines.resize(sorted.size() + 1);
  Writer out(lines);
  std::size_t start = 0;
  while (start < sorted.size()) {
    std::size_t nul = findFrom(sorted, start, 0);
    Bytes record = sorted.subspan(start, nul - start);
    std::size_t lf = findFrom(record, 0, kLf);
    if (lf < record.size()) out.put(record.subspan(lf + 1));
    out.put(record.first(lf));
    out.put(kLf);
    start = nul + 1;
  }
  out.finish();
  return lines;
}

}  // namespace

std::vector<std::uint8_t> sortLinkLines(ProgramState& state, std::span<const std::uint8_t> text) {
  state.settings.counterDigitsMinusOne = 0;
  std::vector<std::uint8_t> records;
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
