#pragma once

#include "sdk/Sdk.h"

namespace Engine {
class Button;
class MarkdownRenderer;
class Text;
class UIAnimator;
}  // namespace Engine

namespace OrvalleGames::PrivacyPolicyPopup {

/// A popup with a title and a document to scroll through.
class PrivacyPolicyView : public Component {
 public:
  void Show(std::string title, std::string markdown);

 private:
  void Awake() override;
  void Close();
  /// Called by the closing clip at its end.
  void OnClosed() { Destroy(&object()); }

  Handle<Text> _title;
  Handle<MarkdownRenderer> _markdownRenderer;
  Handle<Button> _closeButton;
  Handle<UIAnimator> _animator;

  REFLECT(PrivacyPolicyView, Component, FIELDS(_title, _markdownRenderer, _closeButton, _animator), METHODS(OnClosed))
};

}  // namespace OrvalleGames::PrivacyPolicyPopup
