// Splitting a file name into its folder part and its own name.
#pragma once

#include <string>

namespace tarn {

/// Everything up to and including the last '/', or "" when there is none.
inline std::string folderPart(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

/// Everything after the last '/': the file's own name.
inline std::string lastComponent(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace tarn
