#include "runs/own_files.h"

#include "core/file_names.h"

namespace tarn {

bool sameFile(FileSystem& files, const std::string& a, const std::string& b) {
  const auto first = files.identity(a);
  return first && first == files.identity(b);
}

bool isOwnFile(FileSystem& files, const std::string& name) {
  const FoundFile page = files.find(name);
  if (page.status != FsStatus::Ok) return false;
  const auto identity = files.identity(page.path);
  if (!identity) return false;
  for (const char* own : {kPageFileName, kAppendFileName, kSettingsFileName}) {
    const FoundFile found = files.find(own);
    if (found.status == FsStatus::Ok && files.identity(found.path) == identity) return true;
  }
  return false;
}

}  // namespace tarn
