/*
 * Boots the game through the test driver, answers the consent, privacy and rating prompts with
 * scripted taps, and checks the screen, the opened URLs, the logged errors and the recorded SDK
 * calls. PromptTest adds a loopback server that plays the remote end, where a held reply stands
 * for a slow network. Consent and privacy settings that affect start-up are changed before Boot or
 * StartUp. Expected errors are announced before the step that logs them.
 */
#include "engine/markdown/Markdown.h"
#include "engine/ui/Widgets.h"
#include "sdk/core/localization/LocalizedView.h"
#include "sdk/services/consent/DataUsageConsentManager.h"
#include "sdk/services/privacy/PrivacyPolicy.h"
#include "sdk/services/rating/Pellam.h"
#include "tests/driver/Widgets.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LoopbackServer.h"

namespace OrvalleGames {
namespace {

using namespace ::testing;
using namespace DataUsageConsent;
using namespace PrivacyPolicyPopup;
using Consent = DataUsageConsentManager;
using PellamModule::Pellam;
using PellamModule::PellamConfig;

class PromptTest : public SdkTest {
 protected:
  // Probes the ink rectangle on a grid of 4 units, row by row, and taps at the first point that
  // LinkAt gives this id. The tap lands 2 units further in on both axes, off the very edge of the
  // link. A missing link fails the test but does not stop it.
  void TapLink(const Text& text, const std::string& id) {
    const Rect ink = text.InkRect();
    for (Vec2 at = ink.min; at.y < ink.max.y; at.y += 4) {
      for (at.x = ink.min.x; at.x < ink.max.x; at.x += 4) {
        if (text.LinkAt(at) == id) return Driving::TapAt(driver, at + Vec2(2));
      }
    }
    ADD_FAILURE() << "there is no link " << id;
  }

  // Searches the JSON dump of the screen, so words with quotes or other characters that JSON
  // escapes would have to be passed in escaped form.
  bool IsShown(const std::string& words) { return ToJson(Drive("screen")).find(words) != std::string::npos; }

  LoopbackServer server;
};

using ConsentTest = PromptTest;
constexpr const char* kRegionPath = "/getconfig/pubvendors";
constexpr const char* kInEea = R"({"is_request_in_eea_or_unknown": true})";

TEST_F(ConsentTest, ThePromptLinksToItsTextsAndAsksOnlyOnce) {
  Configure<DataUsageConsentConfig>().privacyPolicyURL = "https://example.test/privacy";
  Boot();
  RunFor(1);
  EXPECT_TRUE(IsShown("Thanks for playing Kestrum!"));
  EXPECT_TRUE(IsShown("I am 16 or older"));
  TapLink(Get<Text>("Consent"), "privacy");
  EXPECT_THAT(device.openedUrls, ElementsAre("https://example.test/privacy"));
  TapLink(Get<Text>("Consent"), "terms");
  RunFor(0.5);
  EXPECT_TRUE(IsShown("Terms & Conditions"));

  // The terms opened by the link are closed first, so that Accept can be tapped on the prompt
  // beneath.
  Drive("tap Close\nwait 0.5\ntap Accept\nwait 1");
  EXPECT_FALSE(IsShown("Thanks"));
  // No tap follows this second boot: reaching the game within a second shows that the answer was
  // kept.
  Boot();
  EXPECT_TRUE(RunUntil(IsInGame, 1));
}

TEST_F(ConsentTest, TheRegionCheckDecidesTheAreaAndTheResult) {
  struct Case {
    LoopbackServer::Reply reply;
    const char* error;
    bool isInEea;
  };
  // A failed check never counts as inside the area. The third case sends the body that says true
  // but with status 500, so the result is an error and "0", just as for a body that is not JSON or
  // is not an object.
  const Case cases[] = {{{kInEea}, nullptr, true},
                        {{R"({"is_request_in_eea_or_unknown": false})"}, nullptr, false},
                        {{kInEea, 500}, "Reason: Request error - HTTP 500", false},
                        {{"<html>"}, "Reason: [json", false},
                        {{"[]"}, "Reason: expected", false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.reply.body);
    server.Serve(kRegionPath, each.reply);
    if (each.error) ExpectError(each.error);
    Configure<DataUsageConsentConfig>().regionHost = server.Url();
    // The Accept of the previous round is stored, and without this reset the prompt would not come
    // up again to be tapped.
    Consent::SetUserConsent(UserResponse::Unknown);
    Boot();
    Drive("wait 6\ntap Accept\nwait 1");
    EXPECT_TRUE(IsInGame());
    EXPECT_EQ(Consent::Instance().Ready(), !each.error);
    EXPECT_EQ(Calls("admost.start").at(0)["subjectToGDPR"], each.isInEea ? "1" : "0");
  }
}

// The server holds its reply, yet Ready is already true after StartUp.
TEST_F(ConsentTest, AStoredAnswerDoesNotWaitAndALateReplyIsIgnored) {
  server.Serve(kRegionPath, {.body = kInEea, .isHeld = true});
  Configure<DataUsageConsentConfig>().regionHost = server.Url();
  StartUp();
  EXPECT_TRUE(Consent::Instance().Ready());

  ExpectError("Reason: request time out");
  RunFor(7);
  // The reply now released says that the rules apply, but the request has timed out, so the
  // failure stands and IsGDPRRequired stays false.
  server.Release();
  RunFor(1);
  EXPECT_TRUE(Consent::GDPRFailure());
  EXPECT_FALSE(Consent::IsGDPRRequired());
}

TEST_F(ConsentTest, FaultyContentCannotLockThePlayerOut) {
  ExpectError("template is not usable");
  for (const char* prefab : {"", "ui/card", "absent"}) {
    Configure<DataUsageConsentConfig>().promptPrefab = {prefab};
    Boot();
    EXPECT_TRUE(RunUntil(IsInGame, 1)) << prefab;
    // The player gets in without having answered, and the answer stays Unknown instead of being
    // taken as consent.
    EXPECT_EQ(Consent::UserConsent(), UserResponse::Unknown);
  }

  // Called for its effect alone: the loop left "absent" as the prefab, and the next boot needs a
  // working prompt to tap Accept on.
  Configure<DataUsageConsentConfig>();
  auto& texts = GetAsset<Localization::BaseDataStore>("consentTexts").Data;
  // One text has a brace that is never closed, the other names an argument that is not there. Both
  // are logged, and the prompt must still open and take the tap.
  texts["ThanksForDownloading"]["en"] = "Thanks {";
  texts["DataConsentCheck"]["en"] = "I am {9}";
  ExpectError("Format error in: Thanks {");
  ExpectError("Format error in: I am {9}");
  Boot();
  Drive("wait 1\ntap Accept\nwait 1");
  EXPECT_TRUE(IsInGame());
}

using PrivacyTest = PromptTest;

TEST_F(PrivacyTest, DownloadedTextsReplaceTheBuiltInOnesThatArriveInTime) {
  PrivacyPolicyConfig& config = Configure<PrivacyPolicyConfig>();
  config.requestTimeout = 1;
  config.privacyPolicyUrl = server.Serve("/privacy", {"# Fresh\nSee [more](https://example.test/more)."});
  // Held beyond the one second of requestTimeout, so one text arrives in time and the other does
  // not.
  config.termsAndConditionsUrl = server.Serve("/terms", {.body = "Too late", .isHeld = true});
  StartUp();
  RunFor(1);
  server.Release();
  RunFor(1);
  // One missing text is enough for the whole module to report failure, though the text that did
  // arrive is still used.
  EXPECT_EQ(Events("InitializationCompleted").at(0)["PrivacyPolicy_Result"], "FailedToInitialize");
  EXPECT_THAT(config.termsAndConditions, StartsWith("By playing"));

  PrivacyPolicy::ShowPrivacyPopup();
  RunFor(0.5);
  EXPECT_EQ(Get<Text>("Document").PlainText(), "Fresh\nSee more.");
  // Links in a document are found by number, not by label or address: its only link has the id
  // "0".
  TapLink(Get<Text>("Document"), "0");
  EXPECT_THAT(device.openedUrls, ElementsAre("https://example.test/more"));
  Drive("tap Close\nwait 0.5");
  EXPECT_FALSE(FindFirst<MarkdownRenderer>());
}

TEST_F(PrivacyTest, AFailedDownloadIsOnlyLogged) {
  PrivacyPolicyConfig& config = Configure<PrivacyPolicyConfig>();
  config.logFlags = LogFlags::Error;
  config.privacyPolicyUrl = server.Url("/absent");
  ExpectError("Privacy Policy couldn't be fetched");
  // This test sets no terms URL, so that half fails without a request, while the other asks for a
  // path that the server does not serve.
  ExpectError("Terms and conditions URL is invalid");
  StartUp();
  EXPECT_TRUE(RunUntil([] { return PrivacyPolicy::Instance().Ready(); }, 3));
  EXPECT_THAT(config.privacyPolicyText, StartsWith("Kestrum"));

  // On a wide, low screen the card must turn wider than tall and still fit the height of 540.
  Runtime::Current().screenSize = {960, 540};
  PrivacyPolicy::ShowPrivacyPopup();
  RunFor(0.5);
  const Rect card = Get<Image>("Card").rect().ScreenRect();
  EXPECT_GT(card.Size().x, card.Size().y);
  EXPECT_LE(card.Size().y, 540);
}

TEST_F(PrivacyTest, MarkdownIsLaidOutAndCannotInjectTags) {
  Load("Page: {Canvas: {}, Text: {}, MarkdownRenderer: {}}");
  // A single line break becomes a space and a blank line stays a paragraph break. Lists keep their
  // first number, here 3. The size tag must come out as plain characters, since the text component
  // would otherwise obey it.
  const std::pair<const char*, const char*> cases[] = {{"one\nline\n\n**two** &amp; `3`", "one line\n\ntwo & 3"},
                                                       {"3. a\n4. b\n   - c\n\nend", "3.  a\n4.  b\n    •  c\n\nend"},
                                                       {"<size=900>x &lt;b&gt;", "<size=900>x <b>"},
                                                       {"", ""}};
  for (const auto& [source, shown] : cases) {
    // One renderer takes all the sources in turn, so the empty last one also shows that old text
    // is cleared.
    Get<MarkdownRenderer>().SetSource(source);
    EXPECT_EQ(Get<Text>().PlainText(), shown);
  }
}

class RatingTest : public SdkTest {
 protected:
  // A null prefab switches the biased prompt off and goes straight to the store request, while an
  // empty name keeps it on with a template that cannot be used.
  void Request(const char* prefab) {
    Pellam::Config()->UseBiasedRequestAndroid = prefab != nullptr;
    Pellam::Config()->promptPrefab = {prefab ? prefab : ""};
    // Reset before the request, because a request may dismiss at once, inside the call.
    dismissals = 0;
    Pellam::RequestJudgement([this] { ++dismissals; });
    RunFor(0.5);
  }

  int dismissals = 0;
};

TEST_F(RatingTest, EachAnswerDismissesOnceAndOnlySomeReachTheStore) {
  struct Case {
    const char* prefab;
    const char* taps;
    bool reachesStore;
    bool silences;
  };
  // The last star tapped before Rate counts: 1 then 4 reaches the store, while 5 then 3 does not
  // and silences the prompt.
  const Case cases[] = {{nullptr, "", true, false},
                        {"ui/panels/rating", "tap Star5\nwait 2", true, false},
                        {"sdk/simpleRating", "tap Rate", true, false},
                        {"sdk/simpleRating", "tap Later", false, false},
                        {"sdk/simpleRating", "tap Never", false, true},
                        {"sdk/starredRating", "tap Star1\ntap Star4\ntap Rate", true, false},
                        {"sdk/starredRating", "tap Star5\ntap Star3\ntap Rate", false, true}};
  StartUp();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.taps);
    Pellam::SetDontAskAgain(false);
    Request(each.prefab);
    Drive(each.taps);
    RunFor(1);
    EXPECT_EQ(dismissals, 1);
    // The bool converts to a count, so a case that reaches the store must launch the review
    // exactly once.
    EXPECT_EQ(Calls("review.launch").size(), each.reachesStore);
    EXPECT_EQ(Pellam::DontAskAgain(), each.silences);
    EXPECT_FALSE(FindFirst<Button>());
  }

  // The last case left the prompt silenced. After a new start the request is dismissed without a
  // tap.
  StartUp();
  Request("sdk/starredRating");
  EXPECT_EQ(dismissals, 1) << "silenced for good";
}

TEST_F(RatingTest, NoFailureLeavesTheCallerWaiting) {
  StartUp();
  for (const auto& [script, error] : {std::pair{"request fail", "ErrorRequestingFlow"},
                                      {"launch fail", "ErrorLaunchingFlow"},
                                      {"launch throw", "threw"}}) {
    // The script is cleared in each round, so that the failure set by the round before does not
    // come first.
    Drive(fmt::format("sdk-script clear\nsdk-script review.{}", script));
    ExpectError(error);
    Request(nullptr);
    EXPECT_EQ(dismissals, 1) << script;
  }
  ExpectError("template is not usable");
  Request("");
  EXPECT_EQ(dismissals, 1);
}

}  // namespace
}  // namespace OrvalleGames
