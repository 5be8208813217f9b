/*
 * Shows how far the won level brings the next item and holds the panel script until that is done.
 * CommandStart asks for the progress and passes a start and a target to Fill, which opens the
 * complete panel at the end and goes on to OfferItem or CloseAnimation. With no progress to show,
 * the panel opens and the command completes at once.
 */
#include "game/ui/panels/CompleteProgressCommand.h"

#include "engine/core/Text.h"
#include "engine/ui/Widgets.h"
#include "game/level/analytics/EventBusiness.h"

namespace Trevanik::Kestrum::UI {

void CompleteProgressCommand::CommandStart() {
  _active = true;
  const std::optional<Items::ActiveItemProgressData> progress = _onActiveItemProgressDataRequested->RaiseEvent();
  const int levelIndex = _onLevelIndexRequested->RaiseEvent();
  if (!progress || levelIndex >= progress->endLevel) {
    OpenLevelCompletePanel();
    return CommandComplete();
  }

  _item = progress->item;
  _itemIconBG->sprite = _itemIcon->sprite = _itemTakenIcon->sprite = _item->previewImage;
  _itemIconBG->rect().SetSizeDelta(_item->progressUISize);
  _itemTakenIcon->rect().SetSizeDelta(_item->progressUISize);
  // CloseAnimation slides this panel to x -2000, so a new start has to put it back in place.
  RectOf(*_progressPanelGO).SetAnchoredPosition(Vec2(0));
  _progressPanelGO->SetActive(true);
  _showProgressPanelGO->SetActive(true);
  Run(Fill(progress->GetProgress(levelIndex), progress->GetProgress(SaturatingAdd(levelIndex, 1))));
}

Routine CompleteProgressCommand::Fill(float from, float to) {
  for (float timer = 0;; timer += Time::Delta() / _fillTime) {
    // The last pass takes the target itself, so a frame that overshoots still ends on it: with
    // _fillTime 1.5, a frame of 0.3 seconds adds 0.2.
    const float fill = timer < 1 ? Lerp(from, to, timer) : to;
    _progressFill->SetFillAmount(fill);
    _itemProgress->text = fmt::format("{}%", TruncateToInt(fill * 100));
    if (timer >= 1) break;
    co_await NextFrame();
  }
  OpenLevelCompletePanel();
  // The match is exact: a target of 0.99 slides the panel away, and 1 offers the item.
  Routine next = to == 1 ? OfferItem() : CloseAnimation();
  co_await next;
}

// Ends without completing the command. That is left to a later CommandComplete, such as the second
// callback of the video request.
Routine CompleteProgressCommand::OfferItem() {
  rewardedButtonGO->SetActive(true);
  _particleImage2->Play();
  _onItemUnlocked->RaiseEvent(_item);
  co_await Seconds(2);
  noThanksButtonGO->SetActive(true);
}

Routine CompleteProgressCommand::CloseAnimation() {
  constexpr float kSlideSeconds = 0.25f;
  co_await Seconds(0.5f);
  const Tween slide = Tweens::LocalMoveX(_progressPanelGO->transform(), -2000, kSlideSeconds).SetEase(Ease::InSine);
  while (slide.IsActive()) co_await NextFrame();
  CommandComplete();
}

void CompleteProgressCommand::OpenLevelCompletePanel() {
  _canvasGO->SetActive(true);
  _onLevelCompeltePanelOpen->RaiseEvent();
}

void CompleteProgressCommand::BuyProgressItem() {
  if (!_active || !rewardedButtonGO->IsActiveSelf()) return;
  // The hidden button is also the guard against a second press, so it goes before the request is
  // raised.
  rewardedButtonGO->SetActive(false);
  _onRewardedRequested->RaiseEvent(Bind(this, &CompleteProgressCommand::ClaimedItem),
                                   Bind(this, &CompleteProgressCommand::CommandComplete), "lootbox_claim");
}

void CompleteProgressCommand::ClaimedItem() {
  _onItemBought->RaiseEvent(_item);
  _takenProgressItemPanelGO->SetActive(true);
  _showProgressPanelGO->SetActive(false);
  if (const auto* events = EventHelpers::EventBusinessHandler::Instance())
    events->lootboxEventBusiness->OnLootboxClaim(ReplaceAll(ToLower(_item->displayName), " ", "_"), true,
                                                 EventHelpers::LootboxClaimPoint::CompletePanel);
}

void CompleteProgressCommand::CommandComplete() {
  // A reset clears the flag too, so a late callback reports nothing to the executer.
  if (!std::exchange(_active, false)) return;
  _progressPanelGO->SetActive(false);
  PanelCommand::CommandComplete();
}

void CompleteProgressCommand::CommandReset() {
  PanelCommand::CommandReset();
  _active = false;
  Tweens::KillAll(&_progressPanelGO->transform());
  for (SceneObject* view :
       {_progressPanelGO, _showProgressPanelGO, _takenProgressItemPanelGO, rewardedButtonGO, noThanksButtonGO}) {
    view->SetActive(false);
  }
}

}  // namespace Trevanik::Kestrum::UI
