#include "sdk/services/promo/Halvick.h"

#include "engine/content/Reader.h"
#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "platform/Device.h"
#include "sdk/core/Managers.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::HalvickModule {
namespace {

namespace fs = std::filesystem;
using GalvoyModule::Galvoy;

constexpr const char* kContext = TimeoutManager::InitializationContext;

Logger& ModuleLogger() { return Halvick::Instance().logger(); }
bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

/// Logs an error and gives nothing.
std::nullopt_t Missing(const std::string& message) {
  ModuleLogger().Error(message);
  return std::nullopt;
}

class HalvickDebugger : public ModuleDebugger {
  void InitializeOptionalParameters() override {
    AddOptionalButton("Log JSON", [] { ModuleLogger().Debug(ToJson(ToValue(Halvick::Config()->crossPromoData))); });
  }
};

/// The catalogue, when it has something to choose from.
const CrossPromoData* UsableCatalogue() {
  const std::optional<CrossPromoData>& data = Halvick::Config()->crossPromoData;
  if (data && data->Promos && !data->Promos->empty()) return &*data;
  ModuleLogger().Error(data ? "PromoData is empty!" : "PromoData is null!");
  return nullptr;
}

const CrossPromo* Choose(const CrossPromoData& data, const std::string& key, const char* ifEmpty,
                         const std::string& subject) {
  const CrossPromo* promo = key.empty() ? nullptr : data.Promos->Find(key);
  if (promo) return promo;
  ModuleLogger().Warning(key.empty() ? ifEmpty : "No promotion data found for " + subject + ". Selecting random.");
  return Halvick::GetRandomPromo();
}

/// Nothing for a path that is blank or could lead out of the content folder.
std::optional<fs::path> BuiltInFile(const std::string& relativePath) {
  const fs::path path(relativePath);
  const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
  const bool isCutShort = relativePath.find('\0') != relativePath.npos;
  if (IsBlank(relativePath) || path.has_root_path() || climbs || isCutShort) return std::nullopt;
  return TheDevice().ReadOnlyFolder() / path;
}

std::string BytesOf(const fs::path& path) {
  try {
    return Platform::ReadFile(path).value_or("");
  } catch (const Platform::FileError&) {
    return {};
  }
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8"); }

std::optional<Bitmap> FallBack(const CrossPromo& promo, const std::string& reason) {
  ModuleLogger().Warning(reason + " Local image will be used instead.");
  return Halvick::LoadLocalImage(promo);
}

}  // namespace

const std::vector<std::string>& CrossPromo::Images(Resolution resolution) const {
  return *std::array{&lrImages, &mrImages, &hrImages}.at(static_cast<size_t>(resolution));
}

std::vector<RemoteSettingAttribute> HalvickConfig::RemoteSettings() const {
  return {
      {"crossPromoEnabled", &Enabled},
      {"crossPromoLogFlags", &logFlags},
      {"crossPromoUseLocalVideoWhileDownloading", &UseLocalVideoWhileDownloading},
      {.Name = "crossPromoData", .field = &crossPromoData, .ParserType = Parser::JSON},
  };
}

void Halvick::Inject() {
  Instance().InitializeDebugger<HalvickDebugger>();
  Galvoy::RegisterConfig(Config());
  Instance().AutoInitialize();
}

bool Halvick::CanShowCrossPromo() {
  if (!Instance().Ready()) return false;
  const std::optional<CrossPromoData>& data = Config()->crossPromoData;
  return data && data->Promos && !data->Promos->empty();
}

const CrossPromo* Halvick::GetPinnedPromo() {
  const CrossPromoData* data = UsableCatalogue();
  if (!data) return nullptr;
  return Choose(*data, data->PinnedPromoId, "PinnedPromoId is invalid! Selecting random.",
                "pinned promo id " + data->PinnedPromoId);
}

const CrossPromo* Halvick::GetMappedPromo(const std::string& map) {
  const CrossPromoData* data = UsableCatalogue();
  return data ? Choose(*data, map, "Invalid map. Selecting random.", map) : nullptr;
}

const CrossPromo* Halvick::GetRandomPromo() {
  const CrossPromoData* data = UsableCatalogue();
  return data ? &data->Promos->begin()[Random::Range(0, Count(*data->Promos))].second : nullptr;
}

std::optional<Bitmap> Halvick::LoadImage(const CrossPromo& promo, Resolution resolution, int index) {
  const std::vector<std::string>& addresses = promo.Images(resolution);
  if (addresses.empty()) return FallBack(promo, "imageUrls is empty!");
  if (!IsIndexOf(addresses, index)) {
    ModuleLogger().Warning(
        fmt::format("imageUrls has less elements than {0}. Random index will be used instead.", index));
    index = Random::Range(0, Count(addresses));
  }
  if (addresses[index].empty()) return FallBack(promo, fmt::format("imageUrl is invalid for index {0}.", index));

  const std::string path = Instance()._cache.images.GetOr(addresses[index]);
  if (!MediaCache::IsOwnPath(path)) return FallBack(promo, "imagePath is invalid.");
  if (!Exists(path)) return FallBack(promo, fmt::format("File on \"{}\" doesn't exist.", path));
  const std::string bytes = BytesOf(path);
  std::optional<Bitmap> image = IsPngOrJpeg(bytes) ? Bitmap::Decode(bytes) : std::nullopt;
  return image ? std::move(image) : FallBack(promo, "File is invalid.");
}

std::optional<Bitmap> Halvick::LoadRandomImage(const CrossPromo& promo, Resolution resolution) {
  const int count = Count(promo.Images(resolution));
  if (count == 0) return FallBack(promo, fmt::format("imageUrls is empty for {}.", NameOf(resolution)));
  return LoadImage(promo, resolution, Random::Range(0, count));
}

std::optional<Bitmap> Halvick::LoadLocalImage(const CrossPromo& promo) {
  const std::optional<fs::path> path = BuiltInFile(promo.localImagePath);
  if (!path) return Missing("localImagePath is invalid");
  return Bitmap::Decode(BytesOf(*path));
}

std::optional<std::string> Halvick::GetVideoPath(const CrossPromo& promo) {
  if (IsBlank(promo.videoUrl)) return Missing("No video promotion available for " + promo.title);
  const std::string* path = Instance()._cache.videos.Find(promo.videoUrl);
  if (!path) return Missing("Video path for " + promo.title + " is invalid.");
  if (!MediaCache::IsOwnPath(*path)) return Missing("Video path for " + promo.title + " is invalid");
  if (!Exists(*path)) return Missing("Video file for " + promo.title + " doesn't exist");
  return *path;
}

std::optional<std::string> Halvick::GetLocalVideoPath(const CrossPromo& promo) {
  const std::optional<fs::path> path = BuiltInFile(promo.localVideoPath);
  if (!path) return Missing("No local video promotion available for " + promo.title);
  return path->string();
}

std::shared_ptr<const Download> Halvick::DownloadVideo(const CrossPromo& promo) {
  if (!IsBlank(promo.videoUrl)) return Instance()._cache.FetchVideo(promo.videoUrl, promo.remoteVideoExtension);
  ModuleLogger().Error("No video promotion available for " + promo.title);
  return nullptr;
}

void Halvick::Click(const CrossPromo& promo) {
  constexpr double kImpressionSeconds = 5;
  if (std::exchange(Instance()._isImpressionInFlight, true)) return;
  TheDevice().http.Get({promo.impressionUrl, kImpressionSeconds}, [promo](const Platform::HttpResponse&) {
    Instance()._isImpressionInFlight = false;
    ModuleLogger().Debug("Impression sent: " + promo.impressionUrl + ". Opening " + promo.clickUrl + "...");
    TheDevice().OpenUrl(promo.clickUrl);
  });
  ModuleLogger().Debug("Clicked cross promo link: " + promo.clickUrl + ". Sending impression...");
}

void Halvick::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  WaitFor(Galvoy::Instance(), [this] { UpdateCache(); });
}

void Halvick::UpdateCache() {
  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &Halvick::OnTimeout);
  _cache.Load();

  const std::optional<CrossPromoData>& data = Config()->crossPromoData;
  if (!data || !data->Promos) {
    ModuleLogger().Error("The cross-promotion catalogue has no table of promos");
    return Finish(InitializationResult::FailedToInitialize);
  }
  std::vector<std::string> addresses;
  for (const auto& [key, promo] : *data->Promos) {
    for (const auto* list : {&promo.hrImages, &promo.mrImages, &promo.lrImages}) {
      addresses.insert(addresses.end(), list->begin(), list->end());
    }
  }
  RoutineManager::Run(UpdateImages(std::move(addresses)));
}

Routine Halvick::UpdateImages(std::vector<std::string> addresses) {
  _cache.DropImagesExcept(addresses);
  for (const std::string& address : addresses) {
    if (address.empty()) {
      logger().Warning("Image url shouldn't be null or empty.");
    } else if (_cache.IsFetchingImage(address)) {
      logger().Debug("Already downloading, skipping... (" + address + ")");
    } else if (!_cache.FetchImage(address)) {
      logger().Debug("Already downloaded, skipping... (" + address + ")");
    }
  }
  for (const std::string& address : addresses) {
    while (_cache.IsFetchingImage(address)) co_await NextFrame();
  }
  _cache.Save();
  Finish(InitializationResult::Initialized);
}

void Halvick::Finish(InitializationResult result) {
  TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &Halvick::OnTimeout);
  _setResult(result);
}

void Halvick::OnTimeout() {
  logger().Error("Timeout");
  _setResult(InitializationResult::FailedToInitialize);
}

}  // namespace OrvalleGames::HalvickModule
