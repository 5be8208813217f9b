#pragma once

#include <map>

#include "sdk/core/Module.h"

namespace OrvalleGames::HalvickModule {

/// A download that has begun. It is also done when it has failed.
struct Download {
  bool isDone = false;
};

/// The downloaded pictures and videos: files in the data folder, and a record of them in the preferences.
class MediaCache : public Tracked {
 public:
  /// From an address to its file's path.
  using Table = OrderedMap<std::string, std::string>;

  /// It logs as that module.
  explicit MediaCache(Startable& module) : _module(module) {}

  /// Reads the record, having brought one of the older format up to date.
  void Load();
  void Save() const;

  /// Deletes the pictures that are not wanted. An empty address among the wanted keeps them all.
  void DropImagesExcept(const std::vector<std::string>& wanted);
  /// Null when the address is cached already.
  std::shared_ptr<const Download> FetchImage(const std::string& address) { return Fetch(images, address, ""); }
  std::shared_ptr<const Download> FetchVideo(const std::string& address, const std::string& extension);
  bool IsFetchingImage(const std::string& address) const { return _running.contains({&images, address}); }

  /// Whether a recorded path is one that this cache can have written.
  static bool IsOwnPath(const std::string& path);

  Table images;
  Table videos;

 private:
  void Migrate();
  std::shared_ptr<const Download> Fetch(Table& table, const std::string& address, const std::string& extension);
  void Store(Table& table, const std::string& address, const std::string& extension, const std::string& bytes);

  Startable& _module;
  std::map<std::pair<const Table*, std::string>, std::shared_ptr<Download>> _running;
};

}  // namespace OrvalleGames::HalvickModule
