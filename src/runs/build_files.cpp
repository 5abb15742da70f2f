#include "runs/build_files.h"

#include "core/file_names.h"
#include "core/limits.h"
#include "lines/append_text.h"

namespace tarn {

BuildOutcome loadAppendFile(FileSystem& files, Memory& memory, std::vector<std::uint8_t>& text) {
  FoundFile found = files.find(kAppendFileName);
  if (found.status != FsStatus::Ok) return BuildOutcome::cannotReadAppendFile;
  if (found.size > kMaxFileBytes) return BuildOutcome::appendFileTooLarge;

  reserveThrough(memory, text, static_cast<std::size_t>(found.size) + 1);
  // Reading one byte past the limit catches a file that grew since it was found.
  if (files.read(found.path, kMaxFileBytes + 1, text) != FsStatus::Ok)
    return BuildOutcome::cannotReadAppendFile;
  if (text.size() > kMaxFileBytes) return BuildOutcome::appendFileTooLarge;

  text.resize(collectedEnd(text));
  return BuildOutcome::built;
}

bool writePage(FileSystem& files, std::span<const std::uint8_t> page) {
  FoundFile found = files.find(kPageFileName);
  return found.status != FsStatus::Failed &&
         files.replace(found.pathToWrite(kPageFileName), page) == FsStatus::Ok;
}

}  // namespace tarn
