/*
 * Holds script lines to the words of their refusals, and checks that well-formed lines beside them
 * still pass. A table row pairs a line with a part of its refusal, or with an empty text where it
 * must pass; rows run in order on one game, so a passing row may set up the next and a refused one
 * must not disturb it. The first test holds the table of forms to its own examples without running
 * a line, and the last calls App::ParseSize by itself.
 */
#include "app/Game.h"
#include "engine/core/Text.h"
#include "tests/driver/Help.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// What a command refuses to read: a word that its form has no place for or lacks, a quote amiss, a number out of its
/// range, a finger that is not down, a name that no SDK call has. Each refusal says the form.
class ScriptFormsTest : public GameTest {};

TEST_F(ScriptFormsTest, EveryExampleFitsItsOwnForm) {
  // Cutting the name off counts on each example starting with it. With a form named `wait` and an
  // example `wait 1`, the cut leaves a blank and a 1, which split into an empty word and "1";
  // empty words are skipped, so that only "1" is held against the form.
  for (const Driving::CommandForm& form : Driving::CommandForms()) {
    std::vector<std::string> words;
    for (const std::string_view word : Split(std::string_view(form.example).substr(std::strlen(form.name)), ' ')) {
      if (!word.empty()) words.emplace_back(word);
    }
    EXPECT_EQ(Driving::Misfit(form.name, words), "") << form.example;
  }
}

TEST_F(ScriptFormsTest, WordsThatTheFormHasNoPlaceForOrLacksAreRefused) {
  Drive("advance");
  // An apostrophe inside a word, as in don't, is a plain letter, while a quote that opens a value
  // or follows a bracket has to be closed. A stray quote later in the text of `tolerate error`
  // passes. The preference rows come in runs, setting a text, reading it back and comparing it, so
  // they cannot be moved apart; the `.cmd` row likewise reads the answer of the `tolerate error`
  // above it.
  const Case cases[] = {
      {"wait 1 2", "there is no place for \"2\"; expected `wait SECONDS`"},
      {"wait", "SECONDS is missing; expected `wait SECONDS`"},
      {"kill -9", "there is no place for \"-9\"; expected `kill`"},
      {"tap Dial and more", "there is no place for \"and\"; expected `tap NAME|PATH|'NAME WITH SPACES'|\"TEXT\"`"},
      {"play skilled 5 extra", "there is no place for \"extra\"; expected `play [skilled|casual|exposed] [SECONDS]"},
      {"play skilled until", "play needs at least 3 arguments; expected `play"},
      {"prefs set userConsent", "VALUE is missing; expected `prefs set KEY VALUE`"},
      {"fuzz nosuch 5", "there is no place for \"nosuch\"; expected `fuzz save|stores"},
      {"network of", "there is no place for \"of\"; expected `network on|off`"},
      {"sdk firebase logEvent level_start", "there is no place for \"level_start\"; expected `sdk [PREFIX [NAME]]`"},
      {"sdk-script max.initialize delay 2 fail", "there is no place for \"fail\""},
      {"sdk-script max.initialize delay", "S is missing"},
      {"save now", "there is no place for \"now\"; expected `save`"},
      {"tap \"GO NOW", "a quote is not closed in \"GO NOW; expected `tap NAME"},
      {"tap 'GO NOW", "a quote is not closed in 'GO NOW; expected `tap NAME"},
      {"tap \"GO\"NOW", "\"GO\"NOW goes on after its closing quote; expected `tap NAME"},
      {"get .player.\"a", "a quote is not closed in .player.\"a; expected `get [NAME@]Type.member`"},
      {"expect error \"GO\" NOW", "NOW follows the quoted text"},
      {"expect error \"GO\"NOW", "\"GO\"NOW goes on after its closing quote"},
      {"expect error \"GO NOW", "a quote is not closed in \"GO NOW"},
      {"tolerate error GO \"NOW", ""},
      {"expect .cmd == \"tolerate error\" # a comment", ""},
      {"sdk-script max.loadRewarded fail value {code: 7, message: \"The network is asleep\"}", ""},
      // An apostrophe opens no quote, in a word or in a value; a quote after a bracket does.
      {"raise onWarningTextShow don't", ""},
      {"raise onStoreNotificationUpdated true ['all at once']", "expected a text, found a list"},
      {"raise onStoreNotificationUpdated true 'all at once'", ""},
      {"raise onWarningTextShow [don't", "unbalanced brackets or quotes in [don't"},
      {"prefs set greeting don't stop", ""},
      {"prefs greeting", ""},
      {"expect .value \"don't stop\"", ""},
      // A quoted text is a value, though it starts as a comparison does.
      {"prefs set greeting <icon=>UPGRADE", ""},
      {"prefs greeting", ""},
      {"expect .value \"<icon=>UPGRADE\"", ""},
      {"expect .value \"!=<icon=>UPGRADE\"", "expect .value"},
      {"expect .value != \"<icon=>UPGRADE\"", "expect .value"},
      {"expect .value <icon=>UPGRADE", "expected one of == != < <= > >="},
      // A preference's text is the rest of the line; one in quotes is what they hold.
      {"prefs set greeting good day", ""},
      {"prefs greeting", ""},
      {"expect .value \"good day\"", ""},
      {"prefs set greeting \"2\"", ""},
      {"prefs greeting", ""},
      {"expect .value \"2\"", ""},
      {"prefs set greeting 2", ""},
      {"prefs greeting", ""},
      {"expect .value 2", ""},
      {"prefs set \"\" 1", "a preference's key is empty, and no one reads it; expected `prefs set KEY VALUE`"},
      // A save's path has no empty key, which would write what the game never reads.
      {"save set wallet//0 500", "wallet//0 has an empty key: its keys are apart by one /; expected `save set PATH"},
      {"save set wallet/Trevanik.Kestrum.Humans.PlayerWallet/ 500", "has an empty key"},
      {"save set /wallet 500", "/wallet has an empty key"},
  };
  // Cut at each /, wallet//0 gives wallet, an empty key and 0; the other two rows have their empty
  // key at the end and at the start.
  ExpectEach(cases);
}

TEST_F(ScriptFormsTest, NumbersOutOfTheirRangeAreRefusedWithTheRange) {
  Drive("advance");
  // Many rows sit just past an end of their range, as 3600.5 over 3600 or 0 under 1.
  // 18446744073709551616 is 2 to the power of 64, which would wrap to 0 in 64 bits and so fall
  // inside the range; it has to be refused as written. The upper end for `earn` is the largest
  // int, as its amount is cast to one before it is paid.
  const Case cases[] = {
      {"wait -1", "\"-1\" is out of range: 0 to 3600; expected `wait SECONDS`"},
      {"wait 3600.5", "\"3600.5\" is out of range: 0 to 3600"},
      {"wait nan", "\"nan\" is not a number"},
      {"wait inf", "\"inf\" is not a number"},
      {"until onLevelFail 1000000000", "\"1000000000\" is out of range: 0 to 3600"},
      {"play skilled -3", "\"-3\" is out of range: 0 to 3600"},
      {"frames 2.5", "\"2.5\" is not a whole number; expected `frames COUNT`"},
      {"fps 0", "\"0\" is out of range: 1 to 1000"},
      {"earn -5", "\"-5\" is out of range: 1 to 2147483647; expected `earn AMOUNT`"},
      {"earn 2.5", "\"2.5\" is not a whole number"},
      {"earn 10000000000", "\"10000000000\" is out of range: 1 to 2147483647"},
      {"give noAds 0", "\"0\" is out of range: 1 to 2147483647"},
      {"hurt enemy#1 1000001", "\"1000001\" is out of range: 1 to 1000000"},
      {"hurt enemy#1 0.5", "\"0.5\" is not a whole number; expected `hurt UNIT AMOUNT [PART]`"},
      {"hurt enemy#1 0", "\"0\" is out of range: 1 to 1000000"},
      {"level 99999999999999999999", "\"99999999999999999999\" is out of range: 0 to 2147483647; expected `level"},
      {"level -1", "\"-1\" is out of range: 0 to 2147483647"},
      {"level 2.5", "\"2.5\" is not a whole number"},
      {"clock 60", "\"60\" is to be written with its sign, + or -; expected `clock +SECONDS|-SECONDS`"},
      {"clock +1000000000000000000000000000000", "\"+1000000000000000000000000000000\" is out of range: -638"},
      {"clock -1000000000000", "\"-1000000000000\" is out of range: -638"},
      {"sdk-script max.initialize delay -1", "\"-1\" is out of range: 0 to 3600"},
      {"film strip 0 0.1", "\"0\" is out of range: 1 to 1000"},
      {"file cut Xsave 99999999999999999999", "\"99999999999999999999\" is out of range: 0 to "},
      {"file flip Xsave 18446744073709551616", "\"18446744073709551616\" is out of range: 0 to "},
      {"file cut Xsave -1", "\"-1\" is out of range: 0 to "},
      {"file cut Xsave 1000%", "\"1000%\" is out of range: 0 to 100"},
      {"file flip Xsave 0 -1", "\"-1\" is out of range: 1 to 255"},
      {"clock +86400", ""},
      {"clock -86400", ""},
  };
  // The last two rows move the clock by a day each way, 86400 seconds, so they cancel out for what
  // follows.
  ExpectEach(cases);
  const auto saveSize = [this] { return std::filesystem::file_size(driver.options.dataFolder / "Xsave"); };
  const uintmax_t size = saveSize();
  EXPECT_GT(size, 0u);
  // The upper end is the length of the file itself, so the smallest count to refuse is one more
  // than that, and the message has to give the length found here.
  EXPECT_EQ(ErrorOf(fmt::format("file cut Xsave {}", size + 1)),
            fmt::format("\"{}\" is out of range: 0 to {}; expected `file cut NAME BYTES|SHARE%`", size + 1, size));
  EXPECT_EQ(saveSize(), size) << "a refused cut keeps the file";
  EXPECT_EQ(Drive("advance")["ok"], true) << "the save is still read";
}

// A number is written in digits, with a point and digits after it for a fraction, and a + only where it moves
// something: any other form that a reader of numbers would take is refused by the one reader that every command's
// numbers go through.
TEST_F(ScriptFormsTest, NumbersAreWrittenInDigitsWithASignOnlyWhereTheFormHasOne) {
  Drive("advance");
  // A refused line must leave the fingers as they were: the bad `down` rows put none down, so
  // `down 100 100` still passes, and the bad `move` leaves it down for `move +10.5 -0`, which
  // takes it to 110.5 100. There -0 is an offset of nothing that still carries the sign that the
  // form wants.
  const Case cases[] = {
      {"wait +1", "\"+1\" is written without a sign; expected `wait SECONDS`"},
      {"wait 1.", "\"1.\" is not a number: one is written in digits"},
      {"wait .5", "\".5\" is not a number: one is written in digits"},
      {"wait 1e0", "\"1e0\" is not a number: one is written in digits"},
      {"wait 0x1", "\"0x1\" is not a number; expected `wait SECONDS`"},
      {"wait 1_000", "\"1_000\" is not a number; expected `wait SECONDS`"},
      {"frames 1e2",
       "\"1e2\" is not a number: one is written in digits, and a fraction with a point and digits after it; expected "
       "`frames COUNT`"},
      {"frames +2", "\"+2\" is written without a sign"},
      {"earn +5", "\"+5\" is written without a sign"},
      {"file cut Xsave 1e1%", "\"1e1%\" is not a number: one is written in digits"},
      {"file cut Xsave +10%", "\"+10%\" is written without a sign"},
      {"clock +1.", "\"+1.\" is not a number: one is written in digits"},
      {"clock +1e2", "\"+1e2\" is not a number: one is written in digits"},
      {"clock ++1", "\"++1\" is not a number; expected `clock +SECONDS|-SECONDS`"},
      {"down 1e2 100", "\"1e2\" is not a number: one is written in digits"},
      {"level 1e0", "\"1e0\" is not a number: one is written in digits"},
      {"down 100 +100", "\"+100\" is written without a sign"},
      {"down 100 100", ""},
      {"move +1e1 +0", "\"+1e1\" is not a number: one is written in digits"},
      {"move +10.5 -0", ""},
      {"up", ""},
      {"wait 0.5", ""},
      {"frames 12", ""},
      {"clock -0.25", ""},
  };
  ExpectEach(cases);
}

TEST_F(ScriptFormsTest, OnlyAFingerThatIsDownMovesAndAnOffsetGivesBothNumbersASign) {
  Drive("advance");
  // Finger 0 is meant where no number is given. Two signed numbers move a finger by that much, two
  // plain ones to that point: after `down 100 100`, `move +10 -10` leads to 110 90 and `move 120
  // 120` to 120 120. One signed and one plain would mix the two readings, so either order is
  // refused.
  const Case cases[] = {
      {"up", "finger 0 is not down"},
      {"move 100 100", "finger 0 is not down"},
      {"move +10 +10 2", "finger 2 is not down"},
      {"down 100 100 9", "\"9\" is out of range: 0 to 8"},
      {"down -5 100", "\"-5\" is out of range: 0 to "},
      {"down 100 100", ""},
      {"move 345 +0", "an offset gives both numbers a sign; expected `move X Y [FINGER]"},
      {"move +0 345", "an offset gives both numbers a sign"},
      {"move +1000000000 +0", "\"+1000000000\" is out of range: -"},
      {"move +10 -10", ""},
      {"move 120 120", ""},
      // A finger that is down goes down again only once it is lifted; another finger may go down beside it.
      {"down 120 120", "finger 0 is down already: lift it first, or move it"},
      {"down 200 200 1", ""},
      {"up 1", ""},
      {"up", ""},
      {"up", "finger 0 is not down"},
      {"down 100 100 3", ""},
      {"relaunch", ""},
      {"up 3", "finger 3 is not down"},
  };
  // Finger 3 is still down when the relaunch comes, and `up 3` has to fail after it: a finger does
  // not stay down from one run to the next.
  ExpectEach(cases);
}

TEST_F(ScriptFormsTest, EveryPointOfAFingerIsOnTheScreen) {
  Drive("advance");
  // The rows below are worked out for this size, whose last pixel is 539 959, so the test stops
  // here if it differs.
  ASSERT_EQ(ScreenSize(), Vec2(540, 960));
  // The banner spans the bottom of the screen: [0, 0, 540, 84], its centre at 270 42.
  const Case cases[] = {
      {"down 540 100", "\"540\" is out of range: 0 to 539; expected `down X Y [FINGER]"},
      {"down 100 960", "\"960\" is out of range: 0 to 959"},
      {"down 540 960", "\"540\" is out of range: 0 to 539"},
      {"down 539 959", ""},
      {"move 0 0", ""},
      {"up", ""},
      {"down BannerAd 540 0", "\"540\" is out of range: -539 to 539"},
      {"down BannerAd 270 0", "540 42 is off the screen: x is 0 to 539 and y 0 to 959"},
      {"down BannerAd 0 -43", "270 -1 is off the screen"},
      {"down BannerAd 269 -42", ""},
      {"move BannerAd -271 +0", "-1 42 is off the screen"},
      {"up", ""},
      {"down 100 100", ""},
      {"move +540 +0", "\"+540\" is out of range: -539 to 539"},
      {"move +440 +0", "540 100 is off the screen"},
      {"move +0 -101", "100 -1 is off the screen"},
      {"move +439 -100", ""},
      {"up", ""},
  };
  // Two checks follow each other. A number is first held to its own range, so +540 is refused
  // wherever the finger is; then the point it leads to is, so from 100 100 a move of +440 fails at
  // 540 while +439 reaches the last column, 539. Beside a name the numbers count from its centre:
  // for the banner, 269 -42 gives 539 0, a corner, and 270 0 gives 540 42, one pixel off. Refused
  // moves leave the finger down, as the `up` rows need.
  ExpectEach(cases);
}

TEST_F(ScriptFormsTest, SdkScriptRefusesNamesThatNoCallHas) {
  // Some calls are decided by a script, some are sent by one, and notifications.opened takes both.
  // What a value may hold depends on the outcome: max.loadInterstitial takes a revenue, but a
  // `fail` of max.showRewarded.rewarded takes a code and a message. Texts are not turned into
  // numbers nor numbers into texts, so "0.25" is no revenue and 12 is no adid. 9999999999 is
  // whole, yet past what 32 bits hold.
  const Case cases[] = {
      {"sdk-script max.loadInterstital", "max has no call loadInterstital that a script decides; it has initialize"},
      {"sdk-script nosuch.call ok", "there is no SDK nosuch; there are firebase, adjust"},
      {"sdk-script nosuch fail", "there is no SDK nosuch"},
      {"sdk-script max.loadInterstitial value {bogusField: 1}",
       "the value of max.loadInterstitial holds no bogusField; it may hold revenue, networkName"},
      {"sdk-script max.showRewarded fail value {revenue: 1}", "the value of max.showRewarded holds no revenue"},
      {"sdk-script firebase.logEvent value {name: x}", "the value of firebase.logEvent is not read as a map"},
      {"sdk-script adjust.start send x", "adjust has no call start that a script sends; it has deferredDeeplink"},
      {"sdk-script adjust.deferredDeeplink fail", "adjust has no call deferredDeeplink that a script decides"},
      {"sdk-script max.loadRewarded send 1", "max has no call loadRewarded that a script sends; it has none"},
      {"sdk-script notifications.opened send {id: 2, day: 3}", "the value of notifications.opened holds no day"},
      {"sdk-script max.loadInterstitial value {revenue: 0.25, networkName: Gull}", ""},
      // A value is read as the back end reads it: a revenue as a number, a code as a whole number, a name as a text.
      {"sdk-script max.loadInterstitial value {revenue: x}",
       "revenue in the value of max.loadInterstitial is read as a number, and \"x\" is not one"},
      {"sdk-script max.loadInterstitial value {revenue: \"0.25\"}", "is read as a number, and \"0.25\" is not one"},
      {"sdk-script max.loadInterstitial value x",
       "the value of max.loadInterstitial is read as a number, and \"x\" is not one"},
      {"sdk-script max.loadRewarded fail value {code: x}",
       "code in the value of max.loadRewarded is read as a whole number, and \"x\" is not one"},
      {"sdk-script max.showRewarded fail value {code: 7.5}", "is read as a whole number, and 7.5 is not one"},
      {"sdk-script max.showRewarded fail value {code: 9999999999}", "is read as a whole number, and 9999999999"},
      {"sdk-script max.loadRewarded fail value {code: 7, message: [no]}",
       "message in the value of max.loadRewarded is read as a text"},
      {"sdk-script max fail value {code: x}", "code in the value of max is read as a whole number"},
      {"sdk-script adjust.adid value 12", "the value of adjust.adid is read as a text, and 12 is not one"},
      {"sdk-script notifications.opened send {id: x}",
       "id in the value of notifications.opened is read as a whole number"},
      {"sdk-script notifications.scheduled send two", "the value of notifications.scheduled is read as a whole number"},
      {"sdk-script max.loadInterstitial value 0.25", ""},
      {"sdk-script max.loadRewarded fail value {code: 7, message: \"The network is asleep\"}", ""},
      {"sdk-script adjust.adid value \"\"", ""},
      {"sdk-script max.showRewarded.rewarded fail value {revenue: 1}",
       "the value of max.showRewarded.rewarded holds no revenue; it may hold code, message"},
      {"sdk-script max.loadBanner.banner-fast delay 2", ""},
      {"sdk-script max.loadBanner.banner-fast value {revenue: 0.5, networkName: Gull}", ""},
      {"sdk-script max.reward delay 1", ""},
      {"sdk-script max fail", ""},
      {"sdk-script notifications.opened value {id: 1, data: shop}", ""},
      {"sdk-script adjust.deferredDeeplink send kestrum://shop", ""},
  };
  // The last rows show that a rule may be wider or narrower than one call: max alone, or
  // max.loadBanner.banner-fast with one more part. A value may be a map of fields or, as with 0.25
  // for max.loadInterstitial, a bare one.
  ExpectEach(cases);
}

TEST(ScreenSizeTest, IsTwoWholeNumbersOfPixelsApartByAnX) {
  // A width of 16 passes and 15 does not; a height of 8192 passes and 8193 does not. The whole
  // text has to fit the form, so a blank in front, a third number or a fraction spoils it, and
  // 99999999999, which is past 32 bits, gives nothing rather than a size that has wrapped round.
  const std::pair<const char*, std::optional<Platform::Window::Size>> cases[] = {
      {"720x1280", Platform::Window::Size{720, 1280}},
      {"16x8192", Platform::Window::Size{16, 8192}},
      {"720", std::nullopt},
      {"720x", std::nullopt},
      {"x1280", std::nullopt},
      {"720x1280x3", std::nullopt},
      {"720*1280", std::nullopt},
      {"15x960", std::nullopt},
      {"540x8193", std::nullopt},
      {"99999999999x960", std::nullopt},
      {"720.5x960", std::nullopt},
      {" 720x960", std::nullopt},
  };
  for (const auto& [text, size] : cases) EXPECT_EQ(App::ParseSize(text), size) << text;
}

}  // namespace
}  // namespace Engine
