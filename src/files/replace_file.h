// Writing a file whole through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarn {

/// Replaces the file `path` (or the file its chain of symbolic links leads to)
/// with `data`, or creates it. The bytes go to ".NAME.tmp" beside it, created
/// exclusively after a stale one is removed, written whole, synced and renamed
/// over the file. The old permission bits are kept; a new file gets 0666 less
/// the umask. An existing file that this user may not write, or that is no
/// regular file, is left alone. The termination signals and SIGTSTP are held
/// back from before the temporary file is created until it is renamed or
/// removed, so a pending one ends or stops the program only afterwards. False on any failure: the
/// old file is then as it was and no temporary file is left.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace tarn
