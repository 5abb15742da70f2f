#include "extract/page_loader.h"

#include <string_view>

namespace tarn {

namespace {

bool isLineEnd(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

/// Bell, a blank line, the message, a line feed; status 1.
Ending refuseFile(ProgramState& state, std::string_view message) {
  Screen& screen = state.console.screen;
  state.console.soundBell();
  screen.newLine();
  screen.newLine();
  screen.printText(message);
  screen.newLine();
  return endProgram(state, 1);
}

}  // namespace

bool joinPage(std::span<const std::uint8_t> page, std::vector<std::uint8_t>& text) {
  // The joined text is never longer than the page, so it is written through
  // a pointer and cut to length at the end.
  text.resize(page.size());
  std::uint8_t* to = text.data();
  bool lineBreak = false;
  bool skippingLineEnd = false;
  for (std::size_t offset = 0; offset < page.size(); ++offset) {
    const std::uint8_t byte = page[offset];
    if (byte > ' ') {  // most bytes: kept, and they end any skipping
      *to++ = byte;
      skippingLineEnd = false;
      continue;
    }
    // A line end met while skipping lies behind one that was already tested
    // at a smaller offset, so testing every line end gives the same flag.
    if (isLineEnd(byte)) {
      if (offset + 2 < page.size()) lineBreak = true;
      skippingLineEnd = true;
      continue;
    }
    if (skippingLineEnd) continue;
    if (byte == ' ') *to++ = byte;
  }
  text.resize(static_cast<std::size_t>(to - text.data()));
  return lineBreak;
}

std::string sourceNameText(const ProgramState& state) {
  std::string name;
  for (std::uint8_t byte : state.sourceName) {
    if (byte == 0) break;
    name.push_back(static_cast<char>(byte));
  }
  return name;
}

PageLoad loadPage(ProgramState& state) {
  FoundFile found = state.files.find(sourceNameText(state));
  if (found.status == FsStatus::NotFound) return {refuseFile(state, "File Not found !"), ""};
  if (found.status == FsStatus::Failed) return {refuseFile(state, "File can not be opened !"), ""};

  // One byte past the limit tells a page that is too large from one that fits.
  std::vector<std::uint8_t> page;
  state.ensureCapacity(page, kMaxPageBytes + 1);
  if (state.files.read(found.path, kMaxPageBytes + 1, page) != FsStatus::Ok)
    return {refuseFile(state, "File can not be opened !"), ""};
  if (page.size() > kMaxPageBytes)
    return {refuseFile(state, "File is too large. Max file size 64k."), ""};

  state.ensureCapacity(state.sourceBuffer, page.size());
  if (!joinPage(page, state.sourceBuffer))
    return {refuse(state, "File has been CRUNCHED. Please use UN-Crunched version."), ""};
  state.console.screen.newLine();
  return {std::nullopt, found.path};
}

}  // namespace tarn
