// Every file operation the program makes, behind one narrow interface so that
// tests can stand in for the disk and fail any operation they choose.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/byte_sink.h"

namespace tarn {

enum class FsStatus {
  Ok,
  NotFound,  ///< find only: no such regular file
  Failed,    ///< the operation could not be done
};

/// What asking for the folder lock came to.
enum class LockStatus {
  Held,         ///< this run holds the lock now
  Busy,         ///< another run held it throughout the wait
  Unavailable,  ///< the folder cannot be locked here: the file system has no
                ///< locks, or the folder may not be opened for reading
  Failed,       ///< the lock could not be had for another reason
};

struct FoundFile {
  FsStatus status = FsStatus::NotFound;
  /// The name to use from here on: each folder and the file's own name as
  /// they stand on the disk.
  std::string path;
  /// Size in bytes, as the folder entry reports it.
  std::uint64_t size = 0;

  /// Where the file that was looked up as `name` is written: the path found,
  /// or `name` itself when there is none, so that a new file takes the name
  /// as given. (A look-up that failed is the caller's to refuse first.)
  std::string pathToWrite(const std::string& name) const {
    return status == FsStatus::Ok ? path : name;
  }
};

/// Which file a name leads to, whatever the name: two names (a hard link,
/// a symbolic link, another spelling of the folders) lead to one file when
/// their identities are equal.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

/// One name in a folder, as readFolder lists it.
struct FolderEntry {
  enum class Kind {
    /// A regular file, or a symbolic link that leads to one.
    file,
    /// A folder itself, not a symbolic link to one.
    folder,
    /// Anything else: a symbolic link to a folder, a dangling link, a
    /// device, a pipe.
    other,
  };
  std::string name;
  Kind kind = Kind::other;
  /// For a file: the identity of the file it is, or leads to.
  FileIdentity identity;
};

/// Gives a file's bytes, in order, piece by piece, to the sink it is
/// called with; false as soon as the sink refuses a piece.
using FileWriter = std::function<bool(const ByteSink&)>;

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

  /// Replaces the file `path` (or the file its chain of symbolic links
  /// leads to, the link staying a link) whole with `data`, or creates it.
  /// The bytes go to ".NAME.PID.tmp" in that file's folder (PID this
  /// process's id), created exclusively, written whole, synced and renamed
  /// over the file: the file is either as it was or complete, never a
  /// fragment. One of that name that an earlier process with this id left is
  /// removed first; while the folder lock is held, so are the temporary
  /// files of NAME whose process is gone, and a living process's never is.
  /// The old file's owner is kept where this user may set it (root), its
  /// group where the system allows, and then its permission bits; a new file
  /// gets 0666 less the umask. An existing file that this user may not
  /// write, or that is no regular file, is never replaced. The termination
  /// signals and SIGTSTP are held back from before the temporary file is
  /// made until it is renamed or removed, so a pending one ends or stops the
  /// program only afterwards. Failed leaves the old file as it was and no
  /// temporary file of this run behind.
  virtual FsStatus replace(const std::string& path, std::span<const std::uint8_t> data) = 0;

  /// The same as replace, with the bytes that `writer` gives instead of
  /// `data`, so that a large file need not stand whole in memory first. The
  /// writer runs once, after the temporary file is made (signals held back),
  /// and must not throw; when it returns false, or a piece cannot be
  /// written, the answer is Failed.
  virtual FsStatus replaceWith(const std::string& path, const FileWriter& writer) = 0;

  /// Whether the two names lead to the same place: the same folder once
  /// ".." and links are resolved, and names equal ignoring ASCII letter case.
  /// A name that is a link to an existing file leads to that file.
  /// Neither file needs to exist; a folder that cannot be resolved makes the
  /// answer false.
  virtual bool samePlace(const std::string& a, const std::string& b) = 0;

  /// The identity of the file `path` leads to (through symbolic links); no
  /// value when there is none or it cannot be looked at.
  virtual std::optional<FileIdentity> identity(const std::string& path) = 0;

  /// The name of the current folder: the last part of its path, "/" for
  /// the root, empty when the path cannot be had.
  virtual std::string folderName() = 0;

  /// Lists the folder `path`, named as it stands (no letter-case rule; "."
  /// for the current folder), into `entries` (replaced): every name in it
  /// but "." and "..", in no particular order. NotFound when `path` is no
  /// folder; Failed when it cannot be read.
  virtual FsStatus readFolder(const std::string& path, std::vector<FolderEntry>& entries) = 0;

  /// Takes the exclusive lock on the current folder, which every run that
  /// writes working files holds, so that no two of them write at once; and,
  /// for each of `linked` (names in the current folder, found by the case
  /// rule) that is a symbolic link, the lock on the folder that holds the
  /// file it leads to, so that runs in two folders whose files lead to one
  /// take turns too. The folders are locked in one order, by their
  /// identities, so that two runs never wait on each other; a folder the
  /// link leads to that cannot be opened or locked is passed over. When
  /// another run holds a lock, tries again until `patience` has passed.
  /// Held means this process holds them all until unlockFolder; meanwhile a
  /// stop (SIGTSTP) waits and takes effect once they are released. Any
  /// other answer leaves nothing held. Not to be called while it is held.
  virtual LockStatus lockFolder(std::chrono::milliseconds patience,
                                const std::vector<std::string>& linked) = 0;

  /// Releases the lock that lockFolder took; nothing when none is held.
  virtual void unlockFolder() = 0;
};

}  // namespace tarn
