#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <utility>

#include "platform/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// An open file.
struct Descriptor {
  Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  int number;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::strerror(errno)));
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

/// Ends the name of the file where a write puts the new content until it is whole: a name that only the writer
/// gives, so that what a write cut short leaves is told from the player's own files, whatever they are called.
constexpr std::string_view kTemporaryEnding = ".kestrum-write";

/// How many files of one name SetAside keeps, the newest of them: a file that is damaged at every start would
/// otherwise fill the disk.
constexpr ptrdiff_t kDamagedKept = 3;

/// Asks the test hook ahead of a step; a step that it refuses fails as on a full disk.
bool MayDo(const FileWriter& writer, FileWriter::Step step) {
  if (!writer.beforeStep || writer.beforeStep(step)) return true;
  errno = ENOSPC;
  return false;
}

/// In two halves, so that a test can stop a write in the middle.
bool WriteInHalves(const FileWriter& writer, const Descriptor& file, std::string_view bytes) {
  const size_t half = bytes.size() / 2;
  return MayDo(writer, FileWriter::Step::WriteFirstHalf) && WriteAll(file, bytes.substr(0, half)) &&
         MayDo(writer, FileWriter::Step::WriteSecondHalf) && WriteAll(file, bytes.substr(half));
}

/// The files that the game reads are regular files: a folder, a pipe or a device in the place of one is none of its
/// own, and fails as a file that cannot be read does.
void RefuseAllButAFile(const Descriptor& file, std::string_view action, const fs::path& path) {
  struct stat status {};
  if (fstat(file.number, &status) != 0) Fail(action, path);
  if (!S_ISREG(status.st_mode)) {
    throw FileError(fmt::format("cannot {} {}: it is not a regular file", action, path.string()));
  }
}

/// Sets aside what stands in the place of a file that is to be written when it is not a file, such as a folder or a
/// pipe, as a start does with one that it reads: a rename cannot replace a folder, and what is not a file is none of
/// the game's own. Follows a link, as a read does.
void SetAsideAllButAFile(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
  Log::Error("{} is not a regular file. It was renamed to {}, and the file is written in its place.", path.string(),
             SetAside(path));
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw FileError(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  // Without blocking, so that a pipe in the file's place, which no one writes, is refused rather than waited on.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.number < 0) Fail("read", path);
  RefuseAllButAFile(file, "read", path);

  std::string bytes;
  char chunk[1 << 14];
  while (const ssize_t count = read(file.number, chunk, sizeof chunk)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(chunk, count);
  }
  return bytes;
}

fs::path PreviousOf(const fs::path& path) { return path.string() + ".previous"; }

fs::path FileWriter::TemporaryOf(const fs::path& path) { return path.string() + std::string(kTemporaryEnding); }

std::string SetAside(const fs::path& path) {
  const fs::path folder = fs::absolute(path).parent_path();
  const std::string start = path.filename().string() + ".damaged";
  // By their numbers, the newest last.
  std::map<uintmax_t, fs::path> earlier;
  std::error_code error, ignored;
  for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::string_view digits = std::string_view(name).substr(std::min(name.size(), start.size()));
    uintmax_t number = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (name.starts_with(start) && !digits.starts_with('0') && failure == std::errc() &&
        end == name.data() + name.size()) {
      earlier.emplace(number, entry->path());
    }
  }
  const fs::path aside =
      fmt::format("{}{}", (folder / start).string(), earlier.empty() ? 1 : earlier.rbegin()->first + 1);
  if (rename(path.c_str(), aside.c_str()) != 0) Fail("rename", path);

  while (std::ssize(earlier) >= kDamagedKept) {
    fs::remove(earlier.begin()->second, ignored);
    earlier.erase(earlier.begin());
  }
  return aside.filename().string();
}

void FileWriter::Write(const fs::path& path, std::string_view bytes) const {
  const auto mayDo = [this](Step step) { return MayDo(*this, step); };
  const fs::path folder = fs::absolute(path).parent_path();
  const fs::path temporary = TemporaryOf(path);
  MakeFolder(folder);
  SetAsideAllButAFile(path);

  if (!mayDo(Step::CreateTemporary)) Fail("write", path);
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  const bool isReplaced = file.number >= 0 && WriteInHalves(*this, file, bytes) &&  //
                          mayDo(Step::Sync) && fsync(file.number) == 0 &&           //
                          mayDo(Step::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!isReplaced) {
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    Fail("write", path);
  }

  const Descriptor parent(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder, and say so with EINVAL.
  if (!mayDo(Step::SyncFolder) || (fsync(parent.number) != 0 && errno != EINVAL)) Fail("write", path);
}

uintmax_t FileWriter::Append(const fs::path& path, std::string_view bytes) const {
  // Without blocking, so that a pipe in the file's place, which no one reads, is refused rather than waited on.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
  const off_t size = file.number < 0 ? -1 : lseek(file.number, 0, SEEK_END);
  if (size < 0) Fail("write", path);
  if (!WriteInHalves(*this, file, bytes)) {
    const int cause = errno;
    if (ftruncate(file.number, size) != 0) {
      throw FileError(fmt::format("cannot write {}: {}, and cannot cut it back to {} bytes: {}", path.string(),
                                  std::strerror(cause), size, std::strerror(errno)));
    }
    errno = cause;
    Fail("write", path);
  }
  return static_cast<uintmax_t>(size) + bytes.size();
}

std::vector<fs::path> FileWriter::ClearLeftovers(const fs::path& folder) {
  std::vector<fs::path> leftovers;
  std::error_code error, ignored;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    if (entry->is_regular_file(ignored) && entry->path().filename().string().ends_with(kTemporaryEnding)) {
      leftovers.push_back(entry->path());
    }
  }
  std::erase_if(leftovers, [&](const fs::path& leftover) { return !fs::remove(leftover, ignored); });
  return leftovers;
}

FolderLock::FolderLock(const fs::path& folder) {
  MakeFolder(folder);
  Descriptor file(folder / "lock", O_RDWR | O_CREAT);
  if (file.number < 0 || access(folder.c_str(), W_OK) != 0) Fail("write to the folder", folder);
  if (flock(file.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError(fmt::format("another copy of the game is using {}", folder.string()));
  }
  _descriptor = std::exchange(file.number, -1);
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace Platform
