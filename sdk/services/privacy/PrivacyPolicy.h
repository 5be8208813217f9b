#pragma once

#include "sdk/core/Module.h"

namespace OrvalleGames::PrivacyPolicyPopup {

class PrivacyPolicyConfig : public ModuleConfig {
 public:
  bool InternetRequired() const override { return true; }

  float requestTimeout = 2.5f;  ///< Real seconds for both downloads together.
  AssetReference portraitPrefab;
  AssetReference wideScreenPrefab;
  std::string privacyPolicyUrl;
  std::string termsAndConditionsUrl;
  // Markdown, replaced for the rest of the run by what is downloaded.
  std::string privacyPolicyText;
  std::string termsAndConditions;

  REFLECT(PrivacyPolicyConfig, ModuleConfig,
          FIELDS(requestTimeout, portraitPrefab, wideScreenPrefab, privacyPolicyUrl, termsAndConditionsUrl,
                 privacyPolicyText, termsAndConditions))
};

/// Keeps the privacy policy and the terms current, and shows either in a popup.
class PrivacyPolicy : public Module<PrivacyPolicy, PrivacyPolicyConfig> {
 public:
  using Startable::Initialize;

  static void Inject();
  static void ShowPrivacyPopup() { Show("Privacy Policy", Config()->privacyPolicyText); }
  static void ShowTermsAndConditions() { Show("Terms & Conditions", Config()->termsAndConditions); }

 private:
  static void Show(std::string title, const std::string& markdown);

  void Initialize(ResultCallback setResult) override;
  Routine FetchTexts();
  void OnTimeout();

  ResultCallback _setResult;
  RoutineHandle _routine;
};

}  // namespace OrvalleGames::PrivacyPolicyPopup
