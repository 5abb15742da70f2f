// The working files that the program itself writes, which are no pages.
#pragma once

#include <string>
#include <vector>

#include "files/file_system.h"

namespace tarn {

/// The path of the current folder's tarnapp.htl, as found by the case rule
/// or as it would be made.
std::string appendFilePath(FileSystem& files);

/// The identities of the current folder's tarn.htm, tarnapp.htl and
/// tarn.cfg, of those that are there.
std::vector<FileIdentity> ownFileIdentities(FileSystem& files);

/// Whether the page `name` (found by the case rule) is, by its identity, one
/// of the files `own` (as ownFileIdentities gives them), whatever the name
/// it is given under (a hard link, a symbolic link, a path through other
/// folders). False when it cannot be found.
bool isOwnFile(FileSystem& files, const std::string& name, const std::vector<FileIdentity>& own);

/// Whether `a` and `b` are one file by their identities; false when either
/// has none.
bool sameFile(FileSystem& files, const std::string& a, const std::string& b);

}  // namespace tarn
