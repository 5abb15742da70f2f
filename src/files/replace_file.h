// Writing a file whole through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarn {

/// Replaces the file `path` (or the file its chain of symbolic links leads to)
/// with `data`, or creates it. The bytes go to ".NAME.PID.tmp" beside it (PID
/// this process's id), created exclusively, written whole, synced and
/// renamed over the file; one of that name that an earlier process with this
/// id left is removed first. With `lockHeld` (the folder lock is this
/// process's), the temporary files of NAME whose process is gone, and an
/// earlier version's ".NAME.tmp", are removed too; a living process's file
/// never is. The old file's owner and group are kept where this user may set
/// them, then its permission bits; a new file gets 0666 less the umask. An
/// existing file that this user may not write, or that is no regular file,
/// is left alone. The termination signals and SIGTSTP are held back from
/// before the temporary file is created until it is renamed or removed, so
/// a pending one ends or stops the program only afterwards. False on any
/// failure: the old file is then as it was and this process's temporary
/// file is gone.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> data, bool lockHeld);

}  // namespace tarn
