#include "runs/own_files.h"

#include <algorithm>

#include "core/file_names.h"

namespace tarn {

bool sameFile(FileSystem& files, const std::string& a, const std::string& b) {
  const auto first = files.identity(a);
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

bool isOwnFile(FileSystem& files, const std::string& name) {
  const FoundFile page = files.find(name);
  if (page.status != FsStatus::Ok) return false;
  const auto identity = files.identity(page.path);
  if (!identity) return false;
  const std::vector<FileIdentity> own = ownFileIdentities(files);
  return std::find(own.begin(), own.end(), *identity) != own.end();
}

}  // namespace tarn
