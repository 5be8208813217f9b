#pragma once

#include "engine/render/Bitmap.h"
#include "sdk/core/Module.h"
#include "sdk/services/promo/MediaCache.h"

namespace OrvalleGames::HalvickModule {

enum class Resolution { LowResolution, MediumResolution, HighResolution };
ENUM_NAMES(Resolution, LowResolution, MediumResolution, HighResolution);

/// One promoted title. It may come from the network, so none of it is trusted.
struct CrossPromo {
  const std::vector<std::string>& Images(Resolution resolution) const;

  std::string title;
  std::string clickUrl;
  std::string impressionUrl;
  std::string localImagePath;  ///< In the content folder.
  std::vector<std::string> hrImages;
  std::vector<std::string> mrImages;
  std::vector<std::string> lrImages;
  std::string videoUrl;
  std::string remoteVideoExtension;  ///< With its dot.
  std::string localVideoPath;        ///< In the content folder.
  int64_t iosAppID = 0;
  std::string iosDeeplinkUrl;

  RECORD(FIELDS(title, clickUrl, impressionUrl, localImagePath, hrImages, mrImages, lrImages, videoUrl,
                remoteVideoExtension, localVideoPath, iosAppID, iosDeeplinkUrl))
};

/// The catalogue.
struct CrossPromoData {
  std::string PinnedPromoId;
  std::optional<OrderedMap<std::string, CrossPromo>> Promos;

  RECORD(FIELDS(PinnedPromoId, Promos))
};

class HalvickConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }
  std::vector<RemoteSettingAttribute> RemoteSettings() const override;

  bool UseLocalVideoWhileDownloading = true;
  std::optional<CrossPromoData> crossPromoData;

  REFLECT(HalvickConfig, ModuleConfig, FIELDS(UseLocalVideoWhileDownloading, crossPromoData))
};

/// The cross-promotion module: picks from the catalogue, keeps its pictures and videos at hand, and handles clicks.
/// What cannot be had is logged and comes back empty.
class Halvick : public Module<Halvick, HalvickConfig> {
 public:
  using Startable::Initialize;

  static void Inject();
  static bool CanShowCrossPromo();

  // An unknown key gives a random promo.
  static const CrossPromo* GetPinnedPromo();
  static const CrossPromo* GetMappedPromo(const std::string& map);
  static const CrossPromo* GetRandomPromo();

  // The first two fall back on the third.
  static std::optional<Bitmap> LoadImage(const CrossPromo& promo, Resolution resolution, int index);
  static std::optional<Bitmap> LoadRandomImage(const CrossPromo& promo, Resolution resolution);
  static std::optional<Bitmap> LoadLocalImage(const CrossPromo& promo);

  static std::optional<std::string> GetVideoPath(const CrossPromo& promo);
  static std::optional<std::string> GetLocalVideoPath(const CrossPromo& promo);
  /// The download, new or running; null when there is nothing to fetch.
  static std::shared_ptr<const Download> DownloadVideo(const CrossPromo& promo);

  /// Requests the impression's address, then opens the store page. Ignored while the last request is open.
  static void Click(const CrossPromo& promo);

 private:
  void Initialize(ResultCallback setResult) override;
  void UpdateCache();
  Routine UpdateImages(std::vector<std::string> addresses);
  void Finish(InitializationResult result);
  void OnTimeout();

  ResultCallback _setResult;
  MediaCache _cache{*this};
  bool _isImpressionInFlight = false;
};

}  // namespace OrvalleGames::HalvickModule
