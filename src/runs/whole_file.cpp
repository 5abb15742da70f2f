/*
 * Reads a whole file with a one-byte overshoot that reveals an oversized one.
 */
#include "runs/whole_file.h"

#include <algorithm>

#include "core/limits.h"

namespace tarn {

WholeRead readWholeFile(FileSystem& files, Memory& memory, const FoundFile& found,
                        std::vector<std::uint8_t>& text) {
  // The size is capped before the 1 is added: 100 bytes found reserve 101, and a huge size
  // reserves no more than the limit plus one.
  reserveThrough(memory, text, std::min<std::uint64_t>(found.size, kMaxFileBytes) + 1);
  if (files.read(found.path, kMaxFileBytes + 1, text) != FsStatus::Ok) return WholeRead::failed;
  return text.size() > kMaxFileBytes ? WholeRead::tooLarge : WholeRead::read;
}

}  // namespace tarn
