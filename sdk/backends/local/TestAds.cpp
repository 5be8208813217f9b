/*
 * Runs the test ads on screen: a card holds game time while it is enabled, so it counts down in
 * unscaled time.
 */
#include "sdk/backends/local/TestAds.h"

#include "engine/ui/Widgets.h"

namespace OrvalleGames::Backends {

void TestAdView::SetCaption(std::string caption) { _caption->text = std::move(caption); }

void TestAdView::SetBackground(Color color) { _background->color = color; }

void TestAdView::Close() {
  Destroy(&object());
  onClosed.Raise();
}

void TestAdCard::OnEnable() {
  Time::SetHeld(true);
  ShowProgress();
}

void TestAdCard::Update() {
  if (IsFinished()) return;
  _elapsed += Time::UnscaledDelta();
  ShowProgress();
}

void TestAdCard::ShowProgress() {
  // Rounded up: of 3 seconds, 0.5 elapsed still shows 3, and 2.1 shows 1.
  _countdown->text = std::to_string(static_cast<int>(std::ceil(_seconds - _elapsed)));
  // A card of 0 seconds is finished at once, which keeps the division from 0 / 0.
  _progress->SetFillAmount(IsFinished() ? 1 : _elapsed / _seconds);
  _whileRunning->SetActive(!IsFinished());
  _onceFinished->SetActive(IsFinished());
}

}  // namespace OrvalleGames::Backends
