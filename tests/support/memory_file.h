// A C stream whose text stays in memory, for what code writes to a FILE*.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarn::test {

/// The text a memory stream holds, once closed.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&text_, &size_)) {}
  ~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(text_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::FILE* get() { return file_; }
  std::string close() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(text_, size_);
  }

 private:
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace tarn::test
