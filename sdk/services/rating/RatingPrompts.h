#pragma once

#include "sdk/Sdk.h"

namespace Engine {
class Button;
class Image;
class UIAnimator;
}  // namespace Engine

namespace OrvalleGames::PellamModule {

enum class UserResponse { WillRate, WontRate, DontAskMeAgain };

/// The game's own question ahead of the store's. An answer closes it, and is handed on when the closing clip ends.
class RatingPromptBase : public Component {
 public:
  using Callback = std::function<void(UserResponse)>;

  virtual void AskForRating(Callback userResultCallback) { _userCallback = std::move(userResultCallback); }
  virtual void OnWantToRate() { Close(UserResponse::WillRate); }
  virtual void OnDontWantToRate() { Close(UserResponse::WontRate); }
  virtual void OnDontAskMeAgain() { Close(UserResponse::DontAskMeAgain); }

 private:
  void Close(UserResponse response);
  void OnClosed();

  Handle<UIAnimator> _animator;
  Callback _userCallback;
  std::optional<UserResponse> _userResponse;

  REFLECT(RatingPromptBase, Component, FIELDS(_animator),
          METHODS(OnWantToRate, OnDontWantToRate, OnDontAskMeAgain, OnClosed))
};

/// A prompt with a button for each answer.
class SimpleRatingPrompt : public RatingPromptBase {
 public:
  void AskForRating(Callback userResultCallback) override;

 protected:
  Handle<Button> _rateButton;
  Handle<Button> _askLaterButton;
  Handle<Button> _dontAskMeAgainButton;

  REFLECT(SimpleRatingPrompt, RatingPromptBase, FIELDS(_rateButton, _askLaterButton, _dontAskMeAgainButton))
};

class StarRatingButton;

/// A prompt with stars. Enough of them lead to the store; fewer end the asking for good.
class StarredRatingPrompt : public SimpleRatingPrompt {
 public:
  void AskForRating(Callback userResultCallback) override;
  void OnWantToRate() override;
  void ToggleStar(StarRatingButton& star);

 private:
  void LightStars(int count);

  std::vector<Handle<StarRatingButton>> _starButtons;
  bool _allowReview = false;

  REFLECT(StarredRatingPrompt, SimpleRatingPrompt, FIELDS(_starButtons))
};

class StarRatingButton : public Component {
 public:
  void SetLit(bool lit);

 private:
  void OnEnable() override;

  Handle<StarredRatingPrompt> _prompt;
  Handle<Button> _button;
  Handle<Image> _fill;

  REFLECT(StarRatingButton, Component, FIELDS(_prompt, _button, _fill))
};

}  // namespace OrvalleGames::PellamModule
