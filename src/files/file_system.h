// Every file operation the program makes, behind one narrow interface so that
// tests can stand in for the disk and fail any operation they choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarn {

enum class FsStatus {
  Ok,
  NotFound,  ///< find only: no such regular file
  Failed,    ///< the operation could not be done
};

struct FoundFile {
  FsStatus status = FsStatus::NotFound;
  /// The name to use from here on: each folder and the file's own name as
  /// they stand on the disk.
  std::string path;
  /// Size in bytes, as the folder entry reports it.
  std::uint64_t size = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// Looks a file up by `name`, which may hold folders ("sub/index.htm").
  /// The exact name first; then, among the regular files of that folder whose
  /// names equal it ignoring ASCII letter case, the lowest in byte order. Only
  /// regular files count (a symbolic link to one does); folders never do.
  /// Each folder part is found by the same rule among the folders (a link to
  /// one counts), from left to right, each settled before the next is looked
  /// for in it ("pages/links.htm" reaches "Pages/Links.htm").
  /// NotFound when there is none; Failed when a folder cannot be listed.
  virtual FoundFile find(const std::string& name) = 0;

  /// Reads at most `limit` bytes of the file from its start into `out`
  /// (which is replaced), within the capacity `out` has while that lasts:
  /// a caller that reserved the size found plus one byte reads the whole
  /// file, and meets its end, without `out` growing. Ok when the file's end
  /// or `limit` was reached;
  /// Failed when it cannot be opened for reading, or a read fails part-way:
  /// `out` then holds what was read before the failure.
  virtual FsStatus read(const std::string& path, std::size_t limit,
                        std::vector<std::uint8_t>& out) = 0;

  /// Whether this user may open the existing file `path` for writing.
  virtual bool writable(const std::string& path) = 0;

  /// Replaces the file `path` whole with `data`, or creates it. The bytes go
  /// to ".NAME.tmp" in the file's folder (a stale one is removed first, the
  /// new one created exclusively), which is then renamed over the file: the
  /// file is either as it was or complete, never a fragment. A symbolic link
  /// stays a link and its target is replaced; the old file's permission bits
  /// are kept (a new file gets 0666 less the umask). An existing file that
  /// this user may not write is never replaced. Termination signals wait
  /// until the replace is done. Failed leaves the old file as it was and no
  /// temporary file behind.
  virtual FsStatus replace(const std::string& path, std::span<const std::uint8_t> data) = 0;

  /// Whether the two names lead to the same place: the same folder once
  /// ".." and links are resolved, and names equal ignoring ASCII letter case.
  /// A name that is a link to an existing file leads to that file.
  /// Neither file needs to exist; a folder that cannot be resolved makes the
  /// answer false.
  virtual bool samePlace(const std::string& a, const std::string& b) = 0;
};

}  // namespace tarn
