/*
 * Carries a rating prompt from a button press to the answer handed back. A press stores the
 * response and triggers the closing animation, and OnClosed then gives the response to the
 * callback that AskForRating kept. The starred prompt turns its rate button into a yes or a
 * lasting refusal, by the number of lit stars.
 */
#include "sdk/services/rating/RatingPrompts.h"

#include "engine/ui/Widgets.h"
#include "sdk/services/rating/Pellam.h"

namespace OrvalleGames::PellamModule {

void RatingPromptBase::Close(UserResponse response) {
  // The exchange returns the earlier answer, so only the first press triggers the animation, while
  // a later one still replaces the stored answer.
  if (!std::exchange(_userResponse, response)) _animator->SetTrigger("close");
}

void RatingPromptBase::OnClosed() {
  // The callback is emptied before it runs, so a second OnClosed does nothing.
  if (_userCallback) std::exchange(_userCallback, {})(_userResponse.value_or(UserResponse::WillRate));
}

void SimpleRatingPrompt::AskForRating(Callback userResultCallback) {
  RatingPromptBase::AskForRating(std::move(userResultCallback));
  // A pointer to a virtual method reaches the override, so a starred prompt gets its own
  // OnWantToRate.
  ListenForLife(_rateButton->onClick, &RatingPromptBase::OnWantToRate);
  ListenForLife(_askLaterButton->onClick, &RatingPromptBase::OnDontWantToRate);
  ListenForLife(_dontAskMeAgainButton->onClick, &RatingPromptBase::OnDontAskMeAgain);
}

void StarredRatingPrompt::AskForRating(Callback userResultCallback) {
  SimpleRatingPrompt::AskForRating(std::move(userResultCallback));
  LightStars(0);
}

void StarredRatingPrompt::OnWantToRate() {
  if (_allowReview) return SimpleRatingPrompt::OnWantToRate();
  OnDontAskMeAgain();
}

void StarredRatingPrompt::ToggleStar(StarRatingButton& star) { LightStars(IndexOf(_starButtons, &star) + 1); }

void StarredRatingPrompt::LightStars(int count) {
  _rateButton->interactable = count > 0;
  // With a minimum of 4, three stars enable the button but it then answers DontAskMeAgain.
  _allowReview = count > 0 && count >= Pellam::Config()->MinimumStarsRequired;
  for (int i = 0; i < Count(_starButtons); ++i) _starButtons[i]->SetLit(i < count);
}

void StarRatingButton::SetLit(bool lit) { _fill->SetEnabled(lit); }

void StarRatingButton::OnEnable() {
  Listen(_button->onClick, [this] { _prompt->ToggleStar(*this); });
}

}  // namespace OrvalleGames::PellamModule
