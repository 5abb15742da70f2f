// A fresh folder for a test on the real disk.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tarn::test {

/// A fresh folder under /tmp that anyone may enter (so that a child running
/// as another user can), removed again with everything in it; folders a test
/// closed to its owner are opened again first, so that they can be emptied.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = "/tmp/tarn-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::recursive_directory_iterator it(
        path_, std::filesystem::directory_options::skip_permission_denied, ignored);
    for (; it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      if (it->symlink_status(ignored).type() == std::filesystem::file_type::directory)
        ::chmod(it->path().c_str(), 0700);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  /// The folder's absolute name, without a trailing '/'.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tarn::test
