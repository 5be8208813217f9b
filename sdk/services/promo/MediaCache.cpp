#include "sdk/services/promo/MediaCache.h"

#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/core/store/Encryptor.h"

namespace OrvalleGames::HalvickModule {
namespace {

namespace fs = std::filesystem;
using Table = MediaCache::Table;

constexpr const char* kRecordKey = "persistentData";
constexpr const char* kMigratedKey = "halvick_toPersistentData";
constexpr size_t kMaxFileBytes = 64 << 20;
constexpr double kDownloadSeconds = 120;

Value StoredRecord() {
  const std::string text = TheDevice().preferences.GetString(kRecordKey);
  return Trimmed(text).empty() ? Value::Map{} : FromJson(text).AsMap();
}

/// A table is stored as two parallel lists.
Table ReadTable(const Value& stored) {
  if (stored.IsNone() || stored["m_keys"].IsNone()) return {};
  const Value::List& keys = stored["m_keys"].AsList();
  const Value::List& values = stored["m_values"].AsList();
  if (keys.size() != values.size()) throw ValueError("its lists differ in length");
  Table table;
  for (size_t i = 0; i < keys.size(); ++i) table[keys[i].AsString()] = values[i].AsString();
  return table;
}

Value WriteTable(const Table& table) {
  Value::List keys;
  Value::List values;
  for (const auto& [address, path] : table) {
    keys.push_back(address);
    values.push_back(path);
  }
  return Value::Map{{"m_keys", std::move(keys)}, {"m_values", std::move(values)}};
}

constexpr size_t kGuidDashes[] = {8, 13, 18, 23};

std::string NewGuid() {
  std::string bytes = Encryptor::Generate256BitsOfRandomEntropy().substr(0, 16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
  std::string guid;
  for (const unsigned char byte : bytes) guid += fmt::format("{:02x}", byte);
  for (const size_t dash : kGuidDashes) guid.insert(dash, "-");
  return guid;
}

bool IsPlainExtension(std::string_view text) {
  constexpr size_t kLongest = 16;
  const auto isLetterOrDigit = [](unsigned char c) { return c < 128 && std::isalnum(c); };
  return text.starts_with('.') && text.size() > 1 && text.size() <= kLongest &&
         std::all_of(text.begin() + 1, text.end(), isLetterOrDigit);
}

bool HasContent(const std::string& path) {
  std::error_code error;
  return MediaCache::IsOwnPath(path) && fs::file_size(path, error) > 0 && !error;
}

fs::path DataFolder() { return fs::absolute(TheDevice().DataFolder() / "").lexically_normal(); }

}  // namespace

void MediaCache::Load() {
  try {
    Migrate();
    const Value record = StoredRecord();
    images = ReadTable(record["images"]);
    videos = ReadTable(record["videos"]);
  } catch (const ValueError& error) {
    _module.logger().Error("The record of downloads is damaged: {0}", error.what());
    images.clear();
    videos.clear();
  }
}

void MediaCache::Save() const {
  TheDevice().preferences.SetString(kRecordKey,
                                    ToJson(Value::Map{{"images", WriteTable(images)}, {"videos", WriteTable(videos)}}));
}

void MediaCache::DropImagesExcept(const std::vector<std::string>& wanted) {
  if (Contains(wanted, "")) return;
  images.RemoveIf([&](const Table::Entry& entry) {
    if (Contains(wanted, entry.first)) return false;
    std::error_code ignored;
    if (IsOwnPath(entry.second)) fs::remove(entry.second, ignored);
    return true;
  });
}

std::shared_ptr<const Download> MediaCache::FetchVideo(const std::string& address, const std::string& extension) {
  return Fetch(videos, address, IsPlainExtension(extension) ? extension : "");
}

bool MediaCache::IsOwnPath(const std::string& path) {
  const fs::path file = fs::path(path).lexically_normal();
  return file.has_filename() && file.parent_path() / "" == DataFolder();
}

void MediaCache::Migrate() {
  Platform::Preferences& preferences = TheDevice().preferences;
  if (preferences.GetInt(kMigratedKey) > 0) return;
  preferences.SetInt(kMigratedKey, 1);
  images = ReadTable(StoredRecord());
  if (!images.empty()) Save();
}

std::shared_ptr<const Download> MediaCache::Fetch(Table& table, const std::string& address,
                                                  const std::string& extension) {
  if (HasContent(table.GetOr(address))) return nullptr;
  std::shared_ptr<Download>& download = _running[{&table, address}];
  if (download) return download;

  download = std::make_shared<Download>();
  const auto onDone = [this, &table, address, extension](const Platform::HttpResponse& response) {
    _running.extract({&table, address}).mapped()->isDone = true;
    if (response.Succeeded()) return Store(table, address, extension, response.body);
    _module.logger().Error("Couldn't download {0}: {1}", address, response.error);
  };
  TheDevice().http.Get({address, kDownloadSeconds, kMaxFileBytes}, Bind(this, onDone));
  return download;
}

void MediaCache::Store(Table& table, const std::string& address, const std::string& extension,
                       const std::string& bytes) {
  const std::string path = DataFolder() / (NewGuid() + extension);
  try {
    TheDevice().files.Write(path, bytes);
  } catch (const Platform::FileError& error) {
    return _module.logger().Error("Couldn't download {0}: {1}", address, error.what());
  }
  _module.logger().Debug("Created file : " + path);
  table[address] = path;
  Save();
}

}  // namespace OrvalleGames::HalvickModule
