/*
 * Asks the player for a store rating, either directly through the store's review flow or after the
 * game's own prompt. RequestJudgement picks the path, and both paths end in the caller's
 * onDismiss, which the callbacks carry along by value. The store path takes two steps, because the
 * launch needs the info text that the request hands back. A flag in the preferences, set when the
 * player refuses for good, ends later requests before anything is shown.
 */
#include "sdk/services/rating/Pellam.h"

#include "platform/Device.h"
#include "sdk/backends/Accounts.h"
#include "sdk/core/ModuleDebugger.h"
#include "sdk/services/Prompt.h"
#include "sdk/services/rating/RatingPrompts.h"
#include "sdk/services/remote/Galvoy.h"

namespace OrvalleGames::PellamModule {
namespace {

using GalvoyModule::Galvoy;
constexpr const char* kDontAskAgainKey = "DontAskAgain";

class PellamDebugger : public ModuleDebugger {
  void InitializeRequiredParameters() override {
    ModuleDebugger::InitializeRequiredParameters();
    AddRequiredView("DontAskAgain", Pellam::DontAskAgain);
  }

  void InitializeOptionalParameters() override {
    AddOptionalButton("RequestJudgement", [] {
      Pellam::RequestJudgement([] { Pellam::Instance().logger().Debug("Judgement Dismissed"); });
    });
    AddOptionalView("UseBiasedRequest", [] { return Pellam::Config()->UseBiasedRequest(); });
    AddOptionalView("MinimumStarsRequired", [] { return Pellam::Config()->MinimumStarsRequired; });
  }
};

/// The caller waits for its dismissal, so it also gets one when the store's SDK throws.
void TryStore(const Action& call, const Action& onDismiss) {
  if (!Guarded(nullptr, call)) onDismiss();
}

}  // namespace

std::vector<RemoteSettingAttribute> PellamConfig::RemoteSettings() const {
  return {
      {"pellamEnabled", &Enabled},
      {"pellamLogFlags", &logFlags},
      {"pellamBiasedRequestIos", &UseBiasedRequestIos},
      {"pellamBiasedRequestAndroid", &UseBiasedRequestAndroid},
      {"pellamMinimumStarsRequired", &MinimumStarsRequired},
  };
}

void Pellam::Inject() {
  Instance().InitializeDebugger<PellamDebugger>();
  Galvoy::RegisterConfig(Config());
  Instance().AutoInitialize();
}

void Pellam::RequestJudgement(Action onDismiss) {
  // Calling an empty function would throw, so it becomes one that does nothing and the paths below
  // can call it unchecked.
  if (!onDismiss) onDismiss = [] {};
  if (DontAskAgain()) return onDismiss();
  // A missing configuration leads to the store, so RequestBiased can use Config() without a check.
  if (Config() && Config()->UseBiasedRequest()) return Instance().RequestBiased(onDismiss);
  Instance().RequestFromStore(onDismiss);
}

bool Pellam::DontAskAgain() { return TheDevice().preferences.GetInt(kDontAskAgainKey) != 0; }

void Pellam::SetDontAskAgain(bool value) { TheDevice().preferences.SetInt(kDontAskAgainKey, value); }

void Pellam::Initialize(ResultCallback setResult) {
  // Galvoy fills this module's settings from its cache and providers, so the start is reported
  // only once the wait for it ends.
  WaitFor(Galvoy::Instance(), [setResult] { setResult(InitializationResult::Initialized); });
}

void Pellam::RequestBiased(const Action& onDismiss) {
  const Handle<RatingPromptBase> prompt = OpenPrompt<RatingPromptBase>(Config()->promptPrefab, logger());
  // With no prompt to open, the request ends here and does not go on to the store.
  if (!prompt) return onDismiss();
  prompt->AskForRating([this, prompt, onDismiss](UserResponse answer) {
    Destroy(&prompt->object());
    // The preference is read again, since it may have been set while the prompt was open.
    if (answer == UserResponse::WillRate && !DontAskAgain()) return RequestFromStore(onDismiss);
    onDismiss();
    // Stored after the dismissal, so code that runs inside onDismiss still reads the old value.
    if (answer == UserResponse::DontAskMeAgain) SetDontAskAgain(true);
  });
}

void Pellam::RequestFromStore(const Action& onDismiss) {
  const auto onLaunched = [this, onDismiss](ReviewErrorCode error) {
    // A failed launch counts as a dismissal too; its error is only logged.
    onDismiss();
    if (error != ReviewErrorCode::NoError) logger().Error(NameOf(error));
  };
  const auto onRequested = [this, onDismiss, onLaunched](ReviewErrorCode error, const std::string& info) {
    if (error == ReviewErrorCode::NoError) {
      return TryStore([&] { Backend<IReviewFlow>().LaunchReviewFlow(info, onLaunched); }, onDismiss);
    }
    logger().Error(NameOf(error));
    onDismiss();
  };
  TryStore([&] { Backend<IReviewFlow>().RequestReviewFlow(onRequested); }, onDismiss);
}

}  // namespace OrvalleGames::PellamModule
