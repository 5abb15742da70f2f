/*
 * Handles the file work around a page build. loadAppendFile brings the collected text into
 * state.sourceBuffer, appendBytes and appendText grow an output buffer, and writePage puts the
 * finished page in place. Loading and writing return no value on success; an ending means the
 * build is over and has to be passed on.
 */
#include "pages/build_files.h"

#include "core/text.h"

#include <cstring>

namespace tarn {

namespace {

constexpr const char* kAppendFileName = "tarnapp.htl";
constexpr const char* kPageFileName = "tarn.htm";

}  // namespace

std::optional<Ending> loadAppendFile(ProgramState& state) {
  FoundFile found = state.files.find(kAppendFileName);
  if (found.status != FsStatus::Ok) return refuseBuild(state, "Can not read TARNAPP.HTL !");
  // Checked before the buffer grows, so an oversized file costs no memory.
  if (found.size >= kWorkBufferBytes) return refuseBuild(state, "TARNAPP.HTL is larger than 64k.");

  std::vector<std::uint8_t>& text = state.sourceBuffer;
  state.ensureCapacity(text, static_cast<std::size_t>(found.size));
  // Reading up to the limit catches a file that grew since it was found.
  if (state.files.read(found.path, kWorkBufferBytes, text) != FsStatus::Ok)
    return refuseBuild(state, "Can not read TARNAPP.HTL !");
  // A read that reaches the limit may have stopped before the file's end, so it counts as too
  // large.
  if (text.size() >= kWorkBufferBytes) return refuseBuild(state, "TARNAPP.HTL is larger than 64k.");

  // A 1Ah byte ends the text.
  const void* end = text.empty() ? nullptr : std::memchr(text.data(), kEndOfText, text.size());
  // The bytes before the mark stay: a mark at index 2 leaves 2 bytes, and one at index 0 leaves an
  // empty text.
  if (end != nullptr)
    text.resize(static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - text.data()));
  return std::nullopt;
}

std::optional<Ending> writePage(ProgramState& state, std::span<const std::uint8_t> page) {
  FoundFile found = state.files.find(kPageFileName);
  bool written = false;
  // A new page gets the fixed name, while an existing one is replaced under the path found, which
  // keeps its letter case. Any other look-up status writes nothing.
  if (found.status == FsStatus::NotFound)
    written = state.files.replace(kPageFileName, page) == FsStatus::Ok;
  else if (found.status == FsStatus::Ok && state.files.writable(found.path))
    written = state.files.replace(found.path, page) == FsStatus::Ok;
  if (written) return std::nullopt;
  return refuse(state, "Can not write TARN.HTM !");
}

Ending refuseBuild(ProgramState& state, std::string_view message) {
  Screen& screen = state.console.screen;
  state.console.soundBell();
  screen.gotoRowCol(12, 0);
  screen.printText(message);
  screen.newLine();
  return endProgram(state, 1);
}

void appendBytes(ProgramState& state, std::vector<std::uint8_t>& buffer,
                 std::span<const std::uint8_t> bytes) {
  // Growing can move the buffer, so `bytes` must not point into it.
  state.ensureCapacity(buffer, buffer.size() + bytes.size());
  buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void appendText(ProgramState& state, std::vector<std::uint8_t>& buffer, std::string_view text) {
  appendBytes(state, buffer, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace tarn
