// Runs a program binary (the real `tarn`, for end-to-end tests) in a folder
// with given standard input, and collects what it leaves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tarn::test {

struct RunOptions {
  /// The folder the program runs in.
  std::string folder = ".";
  /// The arguments after the program's name.
  std::vector<std::string> arguments;
  /// The bytes of standard input, which is closed once they are written
  /// (unless signalOnceRead is set).
  std::string input;
  /// The child's file-size limit (RLIMIT_FSIZE) in bytes; none when unset.
  std::optional<std::uint64_t> fileSizeLimit;
  /// The child's address-space limit (RLIMIT_AS, as `ulimit -v` sets it)
  /// in bytes; none when unset.
  std::optional<std::uint64_t> memoryLimit;
  /// Runs as user and group 65534 with no supplementary groups, from a copy
  /// of the binary in a fresh folder under /tmp that anyone can read; the
  /// folder to run in must be open to that user.
  bool unprivileged = false;
  /// When not 0: this signal is sent once the child has read every byte of
  /// `input` (which must not be empty); standard input then stays open
  /// until the child ends.
  int signalOnceRead = 0;
};

struct RunResult {
  std::string out;
  std::string err;
  /// The exit status, or -1 when the child was ended by a signal.
  int exitStatus = -1;
  /// The signal that ended the child, or 0.
  int signal = 0;
};

/// A copy of a binary that any user may run, removed again when it goes.
class PublicCopy {
 public:
  explicit PublicCopy(const std::string& binary) : path_(folder_.path() + "/tarn") {
    std::filesystem::copy_file(binary, path_);
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }
  const std::string& path() const { return path_; }

 private:
  TempFolder folder_;
  std::string path_;
};

/// Runs `binary` as `options` say and waits for it to end.
/// A child still running after a minute is killed (SIGKILL), so a hanging
/// program fails its test instead of stopping the whole run. Exit status 126
/// means the child could not be set up (folder, limit or user), 127 that
/// the binary could not be started. The calling process ignores SIGPIPE
/// from then on, so that a child leaving its input unread cannot end it.
RunResult runBinary(const std::string& binary, const RunOptions& options);

}  // namespace tarn::test
