// An in-memory stand-in for the disk that can fail any chosen operation.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/file_system.h"

namespace tarn::test {

class MemoryFileSystem : public FileSystem {
 public:
  struct File {
    std::vector<std::uint8_t> bytes;
    bool writable = true;
    bool readable = true;
  };

  /// Adds or overwrites a regular file.
  void put(const std::string& path, std::string_view bytes, bool writable = true);
  /// Makes `path` a folder: find never reports it.
  void addFolder(const std::string& path) { folders_.insert(path); }
  /// The file's bytes as a string; throws when there is no such file.
  std::string text(const std::string& path) const;
  bool exists(const std::string& path) const { return files_.count(path) != 0; }
  File& file(const std::string& path) { return files_.at(path); }
  const std::map<std::string, File>& files() const { return files_; }

  /// Makes operation number `n` (counted from 1 over every call) fail; 0 for none.
  void failOperation(int n) { failAt_ = n; }
  /// Operations made so far.
  int operations() const { return operations_; }
  /// A read that fails delivers this many bytes first.
  void setPartialRead(std::size_t bytes) { partialRead_ = bytes; }
  /// Every path that replace was asked for, in order, successful or not.
  const std::vector<std::string>& replaced() const { return replaced_; }

  /// What lockFolder answers when it is not the operation that must fail
  /// (then it answers Failed); Held unless set.
  void setLockAnswer(LockStatus answer) { lockAnswer_ = answer; }
  /// Whether the folder lock is held now.
  bool lockHeld() const { return lockHeld_; }
  /// The names whose linked folders lockFolder was last asked to lock too.
  const std::vector<std::string>& lockLinked() const { return lockLinked_; }
  /// The patience that lockFolder was last asked with.
  std::chrono::milliseconds lockPatience() const { return lockPatience_; }

  struct Operation {
    /// "find", "read", "writable", "replace", "samePlace", "identity",
    /// "readFolder", "lock" or "unlock" (which counts, but never fails)
    std::string kind;
    std::string path;  ///< the name or path it was asked for; "." for the lock
    bool operator==(const Operation&) const = default;
  };
  /// Every operation made so far, in order: operation n is log()[n - 1].
  const std::vector<Operation>& log() const { return log_; }

  FoundFile find(const std::string& name) override;
  FsStatus read(const std::string& path, std::size_t limit,
                std::vector<std::uint8_t>& out) override;
  bool writable(const std::string& path) override;
  FsStatus replace(const std::string& path, std::span<const std::uint8_t> data) override;
  /// Logged as "replace"; the writer's pieces are gathered before the
  /// file is replaced by them as replace does.
  FsStatus replaceWith(const std::string& path, const FileWriter& writer) override;
  bool samePlace(const std::string& a, const std::string& b) override;
  /// Device 0 and a number of the file's own, given when its name first
  /// holds a file.
  std::optional<FileIdentity> identity(const std::string& path) override;
  /// The files and folders directly in `path`, files first, each in byte
  /// order.
  /// The name set by setFolderName, "site" until then.
  std::string folderName() override { return folderName_; }
  void setFolderName(std::string name) { folderName_ = std::move(name); }
  FsStatus readFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
  /// Throws std::logic_error when the lock is held already: the caller is at fault.
  LockStatus lockFolder(std::chrono::milliseconds patience,
                        const std::vector<std::string>& linked) override;
  void unlockFolder() override;

 private:
  /// Whether `path` is a folder: one added, or one that holds a file.
  bool isFolder(const std::string& path) const;
  /// Logs the operation; true when it is the one that must fail.
  bool failsNow(const char* kind, const std::string& path);

  std::map<std::string, File> files_;
  std::set<std::string> folders_;
  std::string folderName_ = "site";
  /// Each name's file number, given when the name first holds a file.
  std::map<std::string, std::uint64_t> ids_;
  std::vector<std::string> replaced_;
  std::vector<Operation> log_;
  int operations_ = 0;
  int failAt_ = 0;
  std::size_t partialRead_ = 0;
  LockStatus lockAnswer_ = LockStatus::Held;
  bool lockHeld_ = false;
  std::chrono::milliseconds lockPatience_{0};
  std::vector<std::string> lockLinked_;
};

}  // namespace tarn::test
