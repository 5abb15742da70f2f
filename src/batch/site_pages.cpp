/*
 * Expands one given name into page names by walking the folder tree with an explicit stack instead
 * of recursion. A name that the file system does not find as a folder comes back alone, without a
 * check of its extension or identity. Folders that fail to read are collected apart, and both
 * lists are sorted at the end.
 */
#include "batch/site_pages.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"

namespace tarn {

namespace {

bool isPageName(std::string_view name) {
  for (std::string_view extension : {std::string_view(".htm"), std::string_view(".html")}) {
    // Strictly longer, so a bare ".htm" is no page.
    if (name.size() > extension.size() &&
        equalIgnoringCase(name.substr(name.size() - extension.size()), extension))
      return true;
  }
  return false;
}

/// The name that stands in front of each page of the folder `name`.
std::string prefixOf(const std::string& name) {
  if (name == "." || name == "./") return "";
  return name.back() == '/' ? name : name + "/";
}

}  // namespace

PagesOf pagesOf(FileSystem& files, const std::string& name, const std::vector<FileIdentity>& own) {
  PagesOf found;
  std::vector<FolderEntry> entries;
  const FsStatus top = files.readFolder(name, entries);
  if (top == FsStatus::NotFound) {
    found.pages.push_back(name);
    return found;
  }
  // The folders still to read, each named as its pages will be.
  std::vector<std::string> folders = {prefixOf(name)};
  // On each pass, status and entries belong to the folder on top of the stack; the first pass uses
  // the read made above.
  for (FsStatus status = top; !folders.empty();) {
    const std::string folder = folders.back();
    folders.pop_back();
    if (status != FsStatus::Ok) {
      // The current folder's prefix is empty, so it is named "./" here.
      found.unreadable.push_back(folder.empty() ? "./" : folder);
    } else {
      for (const FolderEntry& entry : entries) {
        if (entry.name.front() == '.') continue;
        if (entry.kind == FolderEntry::Kind::folder) {
          folders.push_back(folder + entry.name + "/");
        } else if (entry.kind == FolderEntry::Kind::file && isPageName(entry.name) &&
                   std::find(own.begin(), own.end(), entry.identity) == own.end()) {
          found.pages.push_back(folder + entry.name);
        }
      }
    }
    // Read before the next pop, to keep status and entries matched to the top.
    if (!folders.empty()) status = files.readFolder(folders.back(), entries);
  }
  // Byte order: std::string compares as unsigned char.
  std::sort(found.pages.begin(), found.pages.end());
  std::sort(found.unreadable.begin(), found.unreadable.end());
  return found;
}

}  // namespace tarn
