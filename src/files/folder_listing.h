// Listing a folder's names.
#pragma once

#include <dirent.h>

#include <memory>
#include <string>

namespace tarn {

struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

/// An open listing of a folder, closed when it goes.
using FolderListing = std::unique_ptr<DIR, FolderCloser>;

/// Opens the listing of `folder`, a folder part as path_parts.h gives it:
/// "" for the current folder, else ending in '/'. Empty when it cannot be
/// opened; errno then says why.
inline FolderListing listFolder(const std::string& folder) {
  return FolderListing(::opendir(folder.empty() ? "." : folder.c_str()));
}

}  // namespace tarn
