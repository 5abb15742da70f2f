/*
 * Recognises the program's own working files by file identity instead of by name. Names go through
 * the case rule first, and the identities of the files found are what a page is later compared
 * with.
 */
#include "runs/own_files.h"

#include <algorithm>

#include "core/file_names.h"

namespace tarn {

std::string appendFilePath(FileSystem& files) {
  return files.find(kAppendFileName).pathToWrite(kAppendFileName);
}

bool sameFile(FileSystem& files, const std::string& a, const std::string& b) {
  const auto first = files.identity(a);
  // Two files without an identity would compare equal as empty optionals, so `first` must hold one
  // before the comparison counts.
  return first && first == files.identity(b);
}

std::vector<FileIdentity> ownFileIdentities(FileSystem& files) {
  std::vector<FileIdentity> own;
  for (const char* name : {kPageFileName, kAppendFileName, kSettingsFileName}) {
    const FoundFile found = files.find(name);
    if (found.status != FsStatus::Ok) continue;
    if (const auto identity = files.identity(found.path)) own.push_back(*identity);
  }
  return own;
}

bool isOwnFile(FileSystem& files, const std::string& name, const std::vector<FileIdentity>& own) {
  const FoundFile page = files.find(name);
  if (page.status != FsStatus::Ok) return false;
  const auto identity = files.identity(page.path);
  return identity && std::find(own.begin(), own.end(), *identity) != own.end();
}

}  // namespace tarn
