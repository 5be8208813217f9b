/*
 * Animates the player's currency figure and runs the reward popups that feed it. A change event is
 * filtered by currency, then starts a count and two pops. A popup request instantiates a panel and
 * fills it, and the reward callback waits on the particle system until its first particle
 * finishes.
 */
#include "game/ui/persistent/CurrencyBar.h"

#include "engine/tween/Tween.h"

namespace Trevanik::Kestrum::UI {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kPopScale = 1.25f;

void Pop(Transform& body) {
  const auto resize = [&body](Vec3 scale) { body.SetLocalScale(scale); };
  // Two yoyo legs of 0.25 s go from 1 to 1.25 and back, so the pop lasts as long as the 0.5 s
  // count.
  Tweens::Between(&body, Vec3(1), Vec3(kPopScale), kCountSeconds / 2, resize)
      .SetEase(Ease::OutQuint)
      .SetLoops(2, Loop::Yoyo);
}

}  // namespace

void IngameCurrencyUIController::OnEnable() {
  Listen(_onPlayerCurrencyValueChanged, &IngameCurrencyUIController::OnCurrencyValueChanged);
  // The wallet may have changed while the bar was hidden.
  const int amount = _onPlayerCurrencyValueRequested->RaiseEvent(_currencyType);
  // The target is empty before the first count, so the first enable shows the amount even when it
  // is 0.
  if (amount != _latestTarget) UpdateCurrencyText(amount);
}

void IngameCurrencyUIController::OnCurrencyValueChanged(CurrencyTypeSO* currencyType, int amount) {
  if (SameGuid(currencyType, _currencyType)) UpdateCurrencyText(amount);
}

void IngameCurrencyUIController::UpdateCurrencyText(int targetValue) {
  // Stored at once, so that OnEnable compares with where the count is heading and not with where
  // it has got to.
  _latestTarget = targetValue;
  const auto show = [this](int value) { _currencyText->text = std::to_string(value); };
  // The start moves only on completion: at 100, a target of 150 followed quickly by 170 counts
  // from 100 both times.
  Tweens::Count(this, _currentValue, targetValue, kCountSeconds, show)
      .SetEase(Ease::OutQuint)
      .OnComplete([this, targetValue] { _currentValue = targetValue; });
  Pop(currencyImage->transform());
  Pop(_currencyText->transform());
}

void CurrencyCollectUIPanel::Setup(PricingData pricingData, Sprite* pricingImage, Action onCollectAction,
                                   const std::vector<CurrencyDataTranformInfo>& currencyDataTranformInfos) {
  _pricingImage->sprite = pricingImage;
  _priceText->text = std::to_string(pricingData.price);
  // Drops the callback of an earlier Setup, which would otherwise run along with the new one.
  _currencyFlowParticle->onFirstParticleFinished.Clear();
  if (onCollectAction) _currencyFlowParticle->onFirstParticleFinished.Add(this, std::move(onCollectAction));
  for (const CurrencyDataTranformInfo& info : currencyDataTranformInfos) {
    // Without a matching entry the attractor stays as it was; with several, the last one wins.
    if (SameGuid(info.currencyType, pricingData.currencyType)) _currencyFlowParticle->attractor = info.imageUI;
  }
}

void CurrencyCollectUIPanel::TriggerParticleAndClosePanel() {
  _currenctCollectPanel->SetActive(false);
  _currencyFlowParticle->Play();
}

void CurrencyCollectUIManager::OnEnable() { Listen(_onCurrencyCollectUIRequest, &CurrencyCollectUIManager::OpenPopup); }

void CurrencyCollectUIManager::OpenPopup(PricingData pricingData, Sprite* pricingImage, Action onCollectAction) {
  auto& popup = _currencyCollecyPopup.Instantiate<CurrencyCollectUIPanel>(_popupParent);
  popup.Setup(pricingData, pricingImage, std::move(onCollectAction), _currencyDataTranformInfos);
}

}  // namespace Trevanik::Kestrum::UI
