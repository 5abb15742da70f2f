/*
 * Takes the text that the extraction left in outputBuffer to disk along one of two paths, chosen
 * by appendOption. Both paths build the complete new content in memory and hand it to a single
 * replace call, after the checks that can refuse the run. The settings are saved only behind a
 * successful replace, so a refused run returns before that step.
 */
#include "extract/extraction_output.h"

#include <span>
#include <vector>

#include "extract/page_loader.h"
#include "pages/link_list.h"
#include "settings/settings.h"

namespace tarn {

namespace {

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

Ending completeRun(ProgramState& state) {
  saveSettings(state);
  return endTaskCompleted(state);
}

Ending appendToFile(ProgramState& state) {
  constexpr std::string_view kCannotWrite = "Can not write TARNAPP.HTL ! Nothing appended.";
  FoundFile found = state.files.find(kAppendFileName);
  if (found.status == FsStatus::Failed) return refuse(state, kCannotWrite);

  // One byte past the limit is enough to tell that the file is already past it.
  std::vector<std::uint8_t> content;
  state.ensureCapacity(content, kMaxAppendBytes + 1);
  std::string path = kAppendFileName;
  // With any other status than Ok or Failed the content stays empty and the path stays the bare
  // name, so the append starts a new file.
  if (found.status == FsStatus::Ok) {
    path = found.path;
    if (state.files.read(path, kMaxAppendBytes + 1, content) != FsStatus::Ok)
      return refuse(state, kCannotWrite);
  }
  const std::vector<std::uint8_t>& lines = state.outputBuffer;
  // The sum may equal the limit: 65000 bytes on disk take 535 more, while 536 are refused.
  if (content.size() + lines.size() > kMaxAppendBytes)
    return refuse(state, "TARNAPP.HTL would pass 64k. Nothing appended.");
  content.insert(content.end(), lines.begin(), lines.end());
  if (state.files.replace(path, content) != FsStatus::Ok) return refuse(state, kCannotWrite);

  Screen& screen = state.console.screen;
  screen.newLine();
  screen.printText("File APPENDED to TARNAPP.HTL");
  screen.printText(std::string(24, ' '));
  screen.newLine();
  if (isYes(state.settings.siteSearchOption)) {
    screen.printText("To create a FULL 'Site Search' re-run and press F10.");
    screen.newLine();
  }
  return completeRun(state);
}

/// The append file of the current folder, as found or as it would be made.
std::string appendFilePath(ProgramState& state) {
  FoundFile found = state.files.find(kAppendFileName);
  return found.status == FsStatus::Ok ? found.path : kAppendFileName;
}

// Cuts a name longer than the buffer; the closing zero is written only when a byte is left for it.
void storeInSourceName(ProgramState& state, const std::string& name) {
  std::size_t i = 0;
  for (; i < name.size() && i < state.sourceName.size(); ++i)
    state.sourceName[i] = static_cast<std::uint8_t>(name[i]);
  if (i < state.sourceName.size()) state.sourceName[i] = 0;
}

Ending writeDirectFile(ProgramState& state, const std::string& pagePath) {
  // The name must be derived before storeInSourceName overwrites the page name it is read from.
  std::string name = directOutputName(sourceNameText(state));
  storeInSourceName(state, name);
  // A page "index.htl" yields its own name, and "tarnapp.html" yields that of the append file, so
  // both are compared before the replace.
  if (state.files.samePlace(name, pagePath) || state.files.samePlace(name, appendFilePath(state)))
    return refuse(state, "Output would replace " + upper(name) + ". Nothing written.");

  std::string cannotWrite = "Can not write " + upper(name) + " !";
  FoundFile found = state.files.find(name);
  if (found.status == FsStatus::Failed) return refuse(state, cannotWrite);
  std::string path = found.status == FsStatus::Ok ? found.path : name;

  // Declared outside the branch because data may view it until the replace below.
  std::vector<std::uint8_t> sorted;
  std::span<const std::uint8_t> data = state.outputBuffer;
  if (!isYes(state.settings.siteSearchOption)) {
    // The link lines are sorted as an append file's would be, from the source
    // buffer, and come back as the text to write.
    state.ensureCapacity(state.sourceBuffer, state.outputBuffer.size());
    // This overwrites the page text, which the extraction has already read.
    state.sourceBuffer.assign(state.outputBuffer.begin(), state.outputBuffer.end());
    state.directOutputFlag = 1;
    sorted = sortLinkLines(state, state.sourceBuffer);
    data = sorted;
  }
  if (state.files.replace(path, data) != FsStatus::Ok) return refuse(state, cannotWrite);

  Screen& screen = state.console.screen;
  screen.printText("     File created is: ");
  screen.printText(name);
  screen.newLine();
  return completeRun(state);
}

}  // namespace

std::string directOutputName(std::string_view name) {
  std::size_t slash = name.rfind('/');
  std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  // The search starts behind the last slash, so a dot in a folder name does not count:
  // "docs.v2/readme" finds none, and substr then keeps the whole name, giving
  // "docs.v2/readme.htl".
  std::size_t dot = name.find('.', start);
  return std::string(name.substr(0, dot)) + ".htl";
}

Ending writeExtraction(ProgramState& state, const std::string& pagePath) {
  if (isYes(state.settings.appendOption)) return appendToFile(state);
  return writeDirectFile(state, pagePath);
}

}  // namespace tarn
