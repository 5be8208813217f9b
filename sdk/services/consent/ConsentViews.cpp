/*
 * Runs the consent prompt and fills its texts in the player's language. The detailed view puts the
 * product name into the greeting, opens the linked pages and stores the agreement when the button
 * is clicked. The localized view builds the consent text with link ids that the click handler
 * recognises, so both rely on the same two constants.
 */
#include "sdk/services/consent/ConsentViews.h"

#include "engine/ui/Widgets.h"
#include "platform/Device.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

namespace OrvalleGames::DataUsageConsent {
namespace {

constexpr const char* kPrivacyLink = "privacy";
constexpr const char* kTermsLink = "terms";

std::string Link(std::string_view id, std::string_view words) {
  return fmt::format("<link=\"{0}\"><color=#00C000><b>{1}</b></color></link>", id, words);
}

}  // namespace

void DetailedConsentView::Set(const DataUsageConsentConfig& config) {
  _config = &config;
  Listen(_okButton->onClick, &DetailedConsentView::OnOkClick);
  // A reference to the widget's own text, so the placeholder is replaced in place and is gone
  // afterwards. If formatting throws, the text stays as it was.
  std::string& greeting = _thanksForDownloadingText->text;
  try {
    greeting = fmt::format(fmt::runtime(greeting), TheDevice().info.productName);
  } catch (const fmt::format_error&) {
    GetLogger(*this).Error("Format error in: " + greeting);
  }
}

void DetailedConsentView::OnPointerClick(const PointerEvent& pointer) {
  const std::optional<std::string> link = _consentText->LinkAt(pointer.position);
  if (!_config) return;
  // Where there is no page to open, the player can still read what they are agreeing to.
  using PrivacyPolicyPopup::PrivacyPolicy;
  // A click outside the links gives an empty optional, which equals neither id, so nothing opens.
  if (link == kPrivacyLink && !TheDevice().OpenUrl(_config->privacyPolicyURL)) PrivacyPolicy::ShowPrivacyPopup();
  if (link == kTermsLink && !TheDevice().OpenUrl(_config->termsAndConditionsURL))
    PrivacyPolicy::ShowTermsAndConditions();
}

void DetailedConsentView::OnOkClick() {
  // The answer is stored before the closing animation starts; the end of that clip calls OnClose,
  // which lets the consent module finish.
  DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
  _popupAnimator->SetBool("close", true);
}

void DataConsentLocalizedView::Initialize() {
  _helper = std::make_unique<Localization::BasicLocalizeHelper>(_dataStore);
  _helper->InitializeDefault();
  // Only borrowed from _helper, which must live as long as localizer is used.
  localizer = _helper.get();
}

void DataConsentLocalizedView::OnFontChange(Font& font) {
  for (const Handle<Text>& text : {_thanksForDownloadingText, _dataConsentCheckText, _confirmAndPlayText}) {
    text->font = &font;
  }
}

void DataConsentLocalizedView::OnLanguageChange() {
  _thanksForDownloadingText->text = localizer->Get("ThanksForDownloading");
  _confirmAndPlayText->text = localizer->Get("ConfirmAndPlay");
  SetConsentCheckText();
}

void DataConsentLocalizedView::SetConsentCheckText() {
  const std::string mainText = localizer->Get("DataConsentCheck");
  const std::string privacyPart = localizer->Get("DataConsentCheckPP");
  const std::string termsPart = localizer->Get("DataConsentCheckToS");
  const std::string paragraph = localizer->Get("DataConsentParagraph");
  // If one of the texts is missing, the label keeps what it had rather than showing half a
  // sentence.
  if (mainText.empty() || privacyPart.empty() || termsPart.empty() || paragraph.empty()) return;

  const DataUsageConsentConfig* config = DataUsageConsentManager::Config();
  try {
    // Paragraph and main text are formatted as one string, so either may use {0} for the privacy
    // link, {1} for the terms link, {2} for the company and {3} for the age. A translation with a
    // bad placeholder throws, and the old text stays.
    _dataConsentCheckText->text =
        fmt::format(fmt::runtime(paragraph + "\n\n" + mainText), Link(kPrivacyLink, privacyPart),
                    Link(kTermsLink, termsPart), config ? config->companyName : DataUsageConsentConfig::kPublisherName,
                    config ? config->ageRestriction : DataUsageConsentConfig::kDefaultAgeRestriction);
  } catch (const fmt::format_error&) {
    GetLogger(*this).Error("Format error in: " + mainText);
  }
}

}  // namespace OrvalleGames::DataUsageConsent
