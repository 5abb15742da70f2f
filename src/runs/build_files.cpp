/*
 * Reads the build's source text and replaces its page, turning file system answers into build
 * outcomes.
 */
#include "runs/build_files.h"

#include "core/file_names.h"
#include "core/limits.h"
#include "lines/append_text.h"
#include "runs/whole_file.h"

namespace tarn {

BuildOutcome loadAppendFile(FileSystem& files, Memory& memory, std::vector<std::uint8_t>& text) {
  FoundFile found = files.find(kAppendFileName);
  if (found.status != FsStatus::Ok) return BuildOutcome::cannotReadAppendFile;
  // Refuses by the size the look-up gave, before anything is read; the read below can still report
  // tooLarge itself.
  if (found.size > kMaxFileBytes) return BuildOutcome::appendFileTooLarge;

  switch (readWholeFile(files, memory, found, text)) {
    case WholeRead::read:
      break;
    case WholeRead::failed:
      return BuildOutcome::cannotReadAppendFile;
    case WholeRead::tooLarge:
      return BuildOutcome::appendFileTooLarge;
  }

  text.resize(collectedEnd(text));
  return BuildOutcome::built;
}

bool writePage(FileSystem& files, std::span<const std::uint8_t> page) {
  FoundFile found = files.find(kPageFileName);
  // NotFound is no failure here: the page is then created under its plain name.
  return found.status != FsStatus::Failed &&
         files.replace(found.pathToWrite(kPageFileName), page) == FsStatus::Ok;
}

}  // namespace tarn
