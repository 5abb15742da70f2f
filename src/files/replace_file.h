// Writing a file whole through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "files/file_system.h"

namespace tarn {

/// FileSystem::replaceWith on the machine's disk, as files/file_system.h
/// states it; `lockHeld` says whether this process holds the folder lock,
/// under which the temporary files of runs that are gone are removed. False
/// on any failure.
bool replaceFile(const std::string& path, const FileWriter& writer, bool lockHeld);

/// The same with the bytes `data` (FileSystem::replace).
bool replaceFile(const std::string& path, std::span<const std::uint8_t> data, bool lockHeld);

}  // namespace tarn
