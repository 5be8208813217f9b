#include "sdk/services/privacy/PrivacyPolicy.h"

#include "engine/core/Text.h"
#include "platform/Device.h"
#include "sdk/core/Managers.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/services/Prompt.h"
#include "sdk/services/privacy/PrivacyPolicyView.h"

namespace OrvalleGames::PrivacyPolicyPopup {
namespace {

constexpr const char* kContext = "PrivacyPolicy";

/// Filled when the request completes.
using Reply = std::shared_ptr<std::optional<Platform::HttpResponse>>;

/// Null for a blank address.
Reply Request(const std::string& url) {
  if (Trimmed(url).empty()) return nullptr;
  const Reply reply = std::make_shared<Reply::element_type>();
  TheDevice().http.Get({.url = url, .maxBytes = 256 << 10},
                       [reply](const Platform::HttpResponse& response) { *reply = response; });
  return reply;
}

class PrivacyPolicyDebugger : public ModuleDebugger {
  void InitializeOptionalParameters() override {
    AddOptionalButton("ShowPrivacyPopup", PrivacyPolicy::ShowPrivacyPopup);
    AddOptionalButton("ShowTermsAndConditions", PrivacyPolicy::ShowTermsAndConditions);
  }
};

}  // namespace

void PrivacyPolicy::Inject() {
  Instance().InitializeDebugger<PrivacyPolicyDebugger>();
  Instance().AutoInitialize();
}

void PrivacyPolicy::Show(std::string title, const std::string& markdown) {
  const AssetReference& prefab =
      ScreenSize().x > ScreenSize().y ? Config()->wideScreenPrefab : Config()->portraitPrefab;
  if (auto* view = OpenPrompt<PrivacyPolicyView>(prefab, Instance().logger())) view->Show(std::move(title), markdown);
}

void PrivacyPolicy::Initialize(ResultCallback setResult) {
  _setResult = std::move(setResult);
  TimeoutManager::Instance()->CreateContext(kContext, Config()->requestTimeout);
  _routine = RoutineManager::Run(FetchTexts());
}

Routine PrivacyPolicy::FetchTexts() {
  struct Document {
    std::string name;
    Reply reply;
    std::string* text;
  };

  TimeoutManager::Instance()->StartListeningForTimeout(kContext, this, &PrivacyPolicy::OnTimeout);
  PrivacyPolicyConfig& config = *Config();
  const Document privacy{"Privacy Policy", Request(config.privacyPolicyUrl), &config.privacyPolicyText};
  const Document terms{"Terms and conditions", Request(config.termsAndConditionsUrl), &config.termsAndConditions};
  const std::array<const Document*, 2> documents{&privacy, &terms};

  for (const Document* document : documents) {
    if (!document->reply) {
      logger().Error(document->name + " URL is invalid");
      continue;
    }
    const std::optional<Platform::HttpResponse>& response = *document->reply;
    while (!response) co_await NextFrame();
    if (response->Succeeded()) {
      *document->text = response->body;
    } else {
      logger().Error(document->name + " couldn't be fetched");
    }
  }
  TimeoutManager::Instance()->StopListeningForTimeout(kContext, this, &PrivacyPolicy::OnTimeout);
  _setResult(InitializationResult::Initialized);
}

void PrivacyPolicy::OnTimeout() {
  _routine.Stop();
  _setResult(InitializationResult::FailedToInitialize);
}

}  // namespace OrvalleGames::PrivacyPolicyPopup
