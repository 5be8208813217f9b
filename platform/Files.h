#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A file's bytes; none when it does not exist. Throws FileError when it is there but cannot be read, or is not a
/// regular file, such as a folder or a pipe.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Where the generation written before the one at `path` is kept.
std::filesystem::path PreviousOf(const std::filesystem::path& path);

/// Keeps a file that cannot be used under a name that no earlier one has, for someone to rescue, and gives that name:
/// its own, ".damaged" and a number above those of the ones set aside before it, of which only the newest few stay.
/// Throws FileError.
std::string SetAside(const std::filesystem::path& path);

/// Replaces files so that whatever interrupts it leaves either the old content or the new, whole.
class FileWriter {
 public:
  enum class Step { CreateTemporary, WriteFirstHalf, WriteSecondHalf, Sync, Rename, SyncFolder };

  /// Makes missing folders, and sets aside what stands in the file's place when it is no file, such as a folder or a
  /// pipe, as SetAside does, with an error in the log. Throws FileError.
  void Write(const std::filesystem::path& path, std::string_view bytes) const;
  /// Adds the bytes at the end of a file, whole or not at all: a write that fails cuts the file back to its old size.
  /// Makes the file, not its folder. Gives the new size in bytes; throws FileError, also where a pipe or a folder is
  /// in its place.
  uintmax_t Append(const std::filesystem::path& path, std::string_view bytes) const;
  /// Removes what writes cut short by the end of the process left in a folder and the folders in it: the temporary
  /// files, whose names end as no other file's do. Gives the paths of those removed. For when no write can be under
  /// way, such as the start of the game.
  static std::vector<std::filesystem::path> ClearLeftovers(const std::filesystem::path& folder);
  /// Where a write puts the new content for `path` until it is whole.
  static std::filesystem::path TemporaryOf(const std::filesystem::path& path);

  /// For tests: asked ahead of each step, which fails as on a full disk when the answer is false.
  std::function<bool(Step)> beforeStep;
};

/// Keeps other processes out of a folder for as long as it exists.
class FolderLock {
 public:
  /// Makes the folder. Throws FileError when it is not writable or another process has it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

}  // namespace Platform
