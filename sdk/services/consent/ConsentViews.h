#pragma once

#include "engine/ui/Pointer.h"
#include "sdk/core/localization/LocalizedView.h"

namespace Engine {
class Button;
class UIAnimator;
}  // namespace Engine

namespace OrvalleGames::DataUsageConsent {

class DataUsageConsentConfig;

/// What the consent module needs of its prompt.
class ConsentPromptViewBase : public Component {
 public:
  /// Called once, right after the prompt is made.
  virtual void Set(const DataUsageConsentConfig& config) = 0;

  Action OnPromptDismissed;

 protected:
  void NotifyPromptDismissed() const {
    if (OnPromptDismissed) OnPromptDismissed();
  }
};

/// The consent prompt: a greeting, a paragraph with two links, and the one button, which agrees.
class DetailedConsentView : public ConsentPromptViewBase, public IPointerHandler {
 public:
  void Set(const DataUsageConsentConfig& config) override;

 private:
  void OnPointerClick(const PointerEvent& pointer) override;
  void OnOkClick();
  /// Called by the closing clip at its end.
  void OnClose() { NotifyPromptDismissed(); }

  Handle<UIAnimator> _popupAnimator;
  Handle<Text> _thanksForDownloadingText;  ///< "{0}" becomes the product's name.
  Handle<Text> _consentText;
  Handle<Button> _okButton;
  const DataUsageConsentConfig* _config = nullptr;

  REFLECT(DetailedConsentView, ConsentPromptViewBase,
          FIELDS(_popupAnimator, _thanksForDownloadingText, _consentText, _okButton), METHODS(OnClose))
};

/// Fills the consent prompt's texts in the player's language.
class DataConsentLocalizedView : public Localization::LocalizedViewBase {
 private:
  void Initialize() override;
  void OnFontChange(Font& font) override;
  void OnLanguageChange() override;
  void SetConsentCheckText();

  Handle<Localization::BaseDataStore> _dataStore;
  Handle<Text> _thanksForDownloadingText;
  Handle<Text> _dataConsentCheckText;
  Handle<Text> _confirmAndPlayText;
  std::unique_ptr<Localization::BasicLocalizeHelper> _helper;

  REFLECT(DataConsentLocalizedView, LocalizedViewBase,
          FIELDS(_dataStore, _thanksForDownloadingText, _dataConsentCheckText, _confirmAndPlayText))
};

}  // namespace OrvalleGames::DataUsageConsent
