#pragma once

#include "engine/ui/Widgets.h"
#include "framework/currency/Currency.h"
#include "game/Game.h"

namespace Trevanik::Kestrum::UI {

/// Counts to the player's amount of one currency, with a pop. Counts that overlap all run on; the latest ends last.
class IngameCurrencyUIController : public Component {
 public:
  void UpdateCurrencyText(int targetValue);

 private:
  void OnEnable() override;
  void OnCurrencyValueChanged(CurrencyTypeSO* currencyType, int amount);

  Handle<Text> _currencyText;
  CurrencyTypeSO* _currencyType = nullptr;
  Handle<SceneObject> currencyImage;
  int _currentValue = 0;  ///< Reached by the last count that completed.
  CurrencyValueEventChannelSO* _onPlayerCurrencyValueChanged = nullptr;
  CurrencyValueReturnEventChannelSO* _onPlayerCurrencyValueRequested = nullptr;
  std::optional<int> _latestTarget;

  REFLECT(IngameCurrencyUIController, Component,
          FIELDS(_currencyText, _currencyType, currencyImage, _currentValue, _onPlayerCurrencyValueChanged,
                 _onPlayerCurrencyValueRequested),
          METHODS(UpdateCurrencyText))
};

/// Where one currency's icon is in the bar.
struct CurrencyDataTranformInfo {
  CurrencyTypeSO* currencyType = nullptr;
  Handle<Transform> imageUI;

  RECORD(FIELDS(currencyType, imageUI))
};

/// Shows a reward, and pays it when the first of its particles has flown into the bar.
class CurrencyCollectUIPanel : public Component {
 public:
  void Setup(PricingData pricingData, Sprite* pricingImage, Action onCollectAction,
             const std::vector<CurrencyDataTranformInfo>& currencyDataTranformInfos);
  void TriggerParticleAndClosePanel();
  void Dispose() { Destroy(&object()); }

 private:
  Handle<UIParticles> _currencyFlowParticle;
  Handle<SceneObject> _currenctCollectPanel;
  Handle<Text> _priceText;
  Handle<Image> _pricingImage;

  REFLECT(CurrencyCollectUIPanel, Component,
          FIELDS(_currencyFlowParticle, _currenctCollectPanel, _priceText, _pricingImage),
          METHODS(TriggerParticleAndClosePanel, Dispose))
};

/// Opens a collect popup for each request.
class CurrencyCollectUIManager : public Component {
  void OnEnable() override;
  void OpenPopup(PricingData pricingData, Sprite* pricingImage, Action onCollectAction);

  std::vector<CurrencyDataTranformInfo> _currencyDataTranformInfos;
  AssetReference _currencyCollecyPopup;
  Handle<Transform> _popupParent;
  PricingDataImageActionEventChannelSO* _onCurrencyCollectUIRequest = nullptr;

  REFLECT(CurrencyCollectUIManager, Component,
          FIELDS(_currencyDataTranformInfos, _currencyCollecyPopup, _popupParent, _onCurrencyCollectUIRequest))
};

}  // namespace Trevanik::Kestrum::UI
