// The pages that a folder given as a page stands for.
#pragma once

#include <string>
#include <vector>

#include "files/file_system.h"

namespace tarn {

/// What one PAGE of the command line stands for.
struct PagesOf {
  /// The pages, each named from the current folder.
  std::vector<std::string> pages;
  /// The folders below it that could not be read, each named as the pages
  /// are and ending in '/'.
  std::vector<std::string> unreadable;
};

/// When `name` names a folder ("site/", "site", "."): every file below it,
/// at any depth, whose name ends in ".htm" or ".html" in any letter case,
/// named by the folder as given (nothing in front for "." and "./") and its
/// path from there, in byte order of those names. Hidden files and folders
/// (a name that begins with '.') are left out, and so are the files whose
/// identity `own` holds; a symbolic link to a folder is not followed, one
/// to a file counts as that file. Otherwise `name` alone.
PagesOf pagesOf(FileSystem& files, const std::string& name, const std::vector<FileIdentity>& own);

}  // namespace tarn
