/*
 * Runs script lines through the driver and checks how a written value becomes a typed game value,
 * how it is shown again, and what is said when it is refused. Most tests hand a table of `Case`
 * rows to `ExpectEach`, pairing a script line with a piece of the error it should give, then look
 * at the game or the driver's answers to see that refused lines left no trace. Rows often build on
 * earlier ones: a `set`, `get` or `store` changes the state or the last answer that the following
 * `expect` reads, so their order matters. GoogleTest builds the fixture anew for each test, so
 * every test sets up what it needs itself.
 */
#include "engine/serialization/Json.h"
#include "framework/health/Health.h"
#include "game/economy/battlepass/BattlePassManager.h"
#include "tests/support/EngineTest.h"

namespace Trevanik::Kestrum {
namespace {

/// What `raise`, `ask` and `set` make of values written as content writes them.
class ScriptValuesTest : public GameTest {};

// Argument forms are covered by channel and by field. A record argument can be a list in field
// order or a map by field name, so `[experience, 40]` and `{item: experience, amount: 2}` are both
// one argument. Two bracketed lists are two arguments, which is why that row fails on the count
// and not on a field.
TEST_F(ScriptValuesTest, ArgumentsInContentFormsReachTheGameAndOthersAreRefusedSayingWhatWasExpected) {
  // The trace has to be on before the table runs, because the payload check further down counts
  // what was raised on this channel while the rows ran.
  Drive("advance\ntrace onPlayerTakeDamage");
  std::vector<Value> traced;
  // Keeps just the payload of each printed line, so the later comparison does not depend on
  // whatever else a trace line carries.
  driver.print = [&](const Value& line) { traced.push_back(line["payload"]); };
  // Each refusal is paired with the place it should point to: an unknown item names the field
  // `item`, a bad number names `amount`, and a list with one value too many is no longer taken as
  // the record at all. The object rows differ in a similar way: `Nowhere` names no object, while
  // `Sentry` is found but lacks the component that the field holds.
  const Case cases[] = {
      {"raise rewardItemEvent [experience, 40]", ""},
      {"raise rewardItemEvent {item: experience, amount: 2}", ""},
      {"raise rewardItemEvent [experiense, 40]", "item: expected the name of a ItemSO, found \"experiense\""},
      {"raise rewardItemEvent [experience, 40, 1]", "expected a map of fields, found a list"},
      {"raise rewardItemEvent [experience, many]", "amount: expected a whole number, found \"many\""},
      {"raise rewardItemEvent", "rewardItemEvent takes 1 arguments, not 0"},
      {"raise rewardItemEvent [experience, 1] [experience, 1]", "rewardItemEvent takes 1 arguments, not 2"},
      {"raise onPlayerItemStackRequested experience", "onPlayerItemStackRequested is a request channel: ask it"},
      {"ask rewardItemEvent [experience, 1]", "rewardItemEvent is a notification channel: raise it"},
      {"raise rewardItemEvent [experience, 1", "unbalanced brackets or quotes"},
      {"raise onPlayerTakeDamage 4.9 [0, 0, 1] player none [0, 1, 0]", ""},
      {"raise onPlayerTakeDamage 4.9 [0, 0, 1] Nowhere none [0, 1, 0]", "expected the name of an object"},
      {"raise onPlayerTakeDamage 4.9 [0, 0] player none [0, 1, 0]", "expected a list of 3 numbers"},
      {"set SecondaryHandSmoothRecoil.recoilWeight [[0, 0], [0.5, 1]]", ""},
      {"set SecondaryHandSmoothRecoil.recoilWeight [[1, 0], [0, 1]]", "expected rising times"},
      {"set player@Health.godMode maybe", "expected one of false, true"},
      {"set PlayerReviver.playerStateMachine player", ""},
      {"set PlayerReviver.playerStateMachine Nowhere", "expected the name of an object"},
      {"set PlayerReviver.playerStateMachine Sentry", "expected an object with a PlayerStateMachine"},
      {"ask onBountyListRequested", "cannot show what onBountyListRequested answers: its type, vector<"},
  };
  // Rows share one running game, so a row that pays out or sets a field shifts the totals and
  // values checked after the table. Adding another accepted `rewardItemEvent` row means changing
  // the 42 below.
  ExpectEach(cases);

  // Several arguments reach the channel in their order; a refused line raises nothing.
  ASSERT_EQ(traced.size(), 1u);
  // Three rows raise this channel, and just the one with a known object and a full vector may
  // arrive. The text pins the conversions: 4.9 stays first, the whole numbers of the vectors
  // become floats, `player` becomes the PlayerUnit on that object, and `none` becomes null.
  EXPECT_EQ(ToJson(traced[0]), R"json([4.9,[0.0,0.0,1.0],"Player/player (PlayerUnit)",null,[0.0,1.0,0.0]])json");
  // Only the two that work were paid, and a refused value changed nothing.
  EXPECT_EQ(Drive("ask onPlayerItemStackRequested experience")["value"]["amount"].AsInt(), 42);
  // The second curve runs from time 1 back to time 0 and is refused, so the points must still be
  // those of the first: (0, 0) and (0.5, 1). A parser that wrote points before checking their
  // times would fail here.
  EXPECT_EQ(Drive("get SecondaryHandSmoothRecoil.recoilWeight")["value"]["points"],
            (Value::List{Value::List{0.0f, 0.0f}, Value::List{0.5f, 1.0f}}));
  // The same word `player` gave a PlayerUnit in the channel above and gives a PlayerStateMachine
  // here: the type that the receiver wants picks the component on the object. The value also
  // survives the two refused rows that follow it in the table.
  EXPECT_EQ(Drive("get PlayerReviver.playerStateMachine")["value"].AsString(), "Player/player (PlayerStateMachine)");

  // A summary shows field by field, with the levels that it only views.
  const auto& pass = Get<BattlePass::BattlePassManager>();
  // Unlike `onBountyListRequested`, whose answer is refused as one that cannot be shown, this
  // request answers with a type that can be shown in full, so its parts can be reached by name.
  const Value summary = Drive("ask onBattlePassSummaryDataRequested")["value"];
  EXPECT_EQ(summary["levelData"]["targetExperience"], pass.GetCurrentLevelData().targetExperience);
  // An assertion and not an expectation, so that a list of the wrong length ends the test before
  // the next line takes its last element.
  ASSERT_EQ(std::ssize(summary["battlePassLevels"].AsList()), pass.BattlePassLevelCount());
  // The length alone would also match a list of blank records; a figure above zero in the last
  // level shows that the levels' contents are shown too.
  EXPECT_GT(summary["battlePassLevels"].AsList().back()["totalExperienceToLevelUp"].AsInt(), 0);
}

// A store's entry is written as the module that keeps the store reads it, so that a misspelt key or field, or a value
// of another kind, is refused rather than read as the default, which a later check would take for what was written.
TEST_F(ScriptValuesTest, StoreSetWritesAnEntryAsTheStoresModuleReadsIt) {
  // The rows show two separate checks. `store set` checks the key and the kind of value, down to a
  // field inside a list item; `store damage` checks the key but lets any value through, so "abc"
  // lands where a number belongs. The row `store Zorrin` must stay directly before its `expect`,
  // which reads that answer through `.value`. The accepted writes stand at the end because the
  // lines after the table read what they left.
  const Case cases[] = {
      {"store set ostrel inventry {items: [{itemId: noAds, quantity: 1}]}",
       "there is no key inventry; there are inventory"},
      {"store set ostrel inventory {items: [{itemId: noAds, quantty: 1}]}",
       "unknown field \"quantty\"; expected one of itemId, quantity"},
      {"store set ostrel inventory {itemz: []}", "unknown field \"itemz\"; expected one of items"},
      {"store set ostrel inventory {items: [{itemId: noAds, quantity: \"x\"}]}",
       "expected a whole number, found \"x\""},
      {"store set ostrel inventory [1]", "expected a map of fields"},
      {"store set Galvoy pellamMinimumStarsRequired \"four\"", "expected a whole number, found \"four\""},
      {"store set Galvoy pellamMinimumStarsRequird 4", "there is no key pellamMinimumStarsRequird; there are "},
      {"store set Zorrin CumulativeRevenue \"abc\"", "expected a number, found \"abc\""},
      {"store set Zorrin FirstSession 1", "expected one of false, true"},
      {"store set Zorrin InterstitialAdNextShowTime 5",
       "InterstitialAdNextShowTime in the store Zorrin is not read so: expected a date, found an integer"},
      {"store set Zorrin InterstitialAdNextShowTim 5", "there is no key InterstitialAdNextShowTim; there are "},
      {"store set Nuvvey ScheduledNotifications [{Id: 1, Titel: Back}]", "unknown field \"Titel\"; expected one of Id"},
      // On purpose, as damage leaves it: any value, under a key that the module reads.
      {"store damage Zorrin CumulativeRevenue \"abc\"", ""},
      {"store Zorrin", ""},
      {"expect .value.CumulativeRevenue \"abc\"", ""},
      {"store damage Zorrin CumulativRevenue 1", "there is no key CumulativRevenue; there are FirstSession"},
      {"store set Zorrin CumulativeRevenue 0.5", ""},
      {"store set Galvoy pellamMinimumStarsRequired 2", ""},
      {"store set ostrel inventory {items: [{itemId: noAds, quantity: 1}]}", ""},
  };
  ExpectEach(cases);
  // The refused rows for this store use misspelt names or wrong kinds, so one item with quantity 1
  // can come only from the last row of the table.
  EXPECT_EQ(Drive("store ostrel")["value"]["inventory"]["items"].AsList().at(0)["quantity"], 1);
  // What was written is what the game reads.
  Drive("advance");
  // The number was written under the store key `pellamMinimumStarsRequired` and is read here
  // through the game's own configuration object, so a match shows that the two meet and not merely
  // that the store echoes its input.
  EXPECT_EQ(Drive("get PellamConfig.MinimumStarsRequired")["value"], 2);
  // The limit is one, and the store already holds one, so a further one is refused. Had the game
  // not taken in the written inventory, the count would start at zero and the gift would go
  // through.
  EXPECT_THAT(ErrorOf("give noAds 1"), ::testing::HasSubstr("holds 1 noAds at most")) << "the inventory was read";
}

// Most rows guard against a check that passes for the wrong reason. With `!=`, a misspelt key, a
// text against a number or a half-written date would differ from the value and so pass every time;
// these rows expect an error instead.
TEST_F(ScriptValuesTest, ExpectComparesAValueAsTheDriverPrintsIt) {
  // The answer is planted by hand, so paths that start with a dot read it without any game
  // command. Some values sit on the edge of a number type: 16777217 is 2^24 + 1, which a float
  // cannot hold, and 9007199254740993 is 2^53 + 1, which a double cannot hold. Comparing the
  // latter with ...992 as doubles would find them equal, so whole numbers must be compared as
  // whole numbers. 0.1f widened to a double is slightly more than 0.1, so the written 0.1 has to
  // be narrowed to a float first.
  driver.lastAnswer = Value::Map{
      {"now", driver.device->LocalNow()},
      {"earliest", DateTime{}},
      {"call", "2025-01-06 12:00:00.250"},
      {"written", "2025-01-06 12:00:00"},
      {"wait", TimeSpan::FromSeconds(90)},
      {"nothing", Value()},
      {"list", Value::List{1, Value()}},
      {"save", Value::Map{{"player", Value::Map{{"Trevanik.TKUtility.Status.DeathCounter", 2}}}, {"a b", "c"}}},
      {"colour", "#e5383b80"},
      {"text", "red"},
      {"count", 1},
      {"flag", true},
      {"noon", "2025-01-06 12:00:00.000"},
      {"later", driver.device->LocalNow() + TimeSpan::FromSeconds(0.5)},
      {"big", 16777217},
      {"wide", int64_t{9007199254740993}},
      {"tenth", 0.1f},
      {"fraction", 0.1},
  };
  // A comparison that does not hold fails with its own line.
  const Case cases[] = {
      {"expect .nothing null", ""},
      {"expect .nothing ~", ""},
      {"expect .list [1, null]", ""},
      {"expect .nothing \"null\"", "expect .nothing"},
      {"expect .list.1 != null", "expect .list.1"},
      {"expect .now == \"2025-01-06 12:00:00\"", ""},
      {"expect .now \"2025-01-06 12:00:01\"", "expect .now"},
      {"expect .earliest \"0001-01-01 00:00:00\"", ""},
      {"expect .now < \"2025-01-06 12:00:01\"", ""},
      {"expect .now >= \"2025-01-06\"", ""},
      {"expect .now < \"2025-01-06\"", "expect .now"},
      {"expect .earliest < \"0100-01-01\"", ""},
      {"expect .now > 3", "a date compares with a text such as \"2025-01-06 12:00:00\""},
      {"expect .now > \"6 January\"", "a date compares with a text"},
      {"expect .now > \"2025-01-06 24:00:00\"", "a date compares with a text"},
      {"expect .now < \"2025-02-30\"", "a date compares with a text"},
      {"expect .now > \"2024-02-29\"", ""},
      {"expect .call > \"2025-01-06 12:00:00\"", ""},
      {"expect .call < \"2025-01-06 12:00:00.251\"", ""},
      {"expect .call >= \"2025-01-06 12:00:01\"", "expect .call"},
      {"expect .written < \"2025-01-07\"", ""},
      {"expect .written > \"2025-01-06 12:00:00\"", "expect .written"},
      {"expect .written < \"next week\"", "a date compares with a text"},
      {"expect .text < 3", "expected a number, found a text"},
      {"expect .wait == 90", ""},
      {"expect .wait > 89.5", ""},
      {"expect .save.player.\"Trevanik.TKUtility.Status.DeathCounter\" == 2", ""},
      {"expect .save.player.Trevanik.TKUtility.Status.DeathCounter 2",
       "there is no key Trevanik; there are Trevanik.TKUtility.Status.DeathCounter"},
      {"expect .save.\"a b\" c", ""},
      // A key that is not there is refused, rather than read as null.
      {"expect .nothng null",
       "there is no key nothng; there are now, earliest, call, written, wait, nothing, list, save, colour, text, "
       "count"},
      {"expect .save.player.\"Trevanik.TKUtility.Status.DeathCountr\" != 3",
       "there is no key Trevanik.TKUtility.Status.DeathCountr; there are Trevanik.TKUtility.Status.DeathCounter"},
      {"expect .save.\"a c\" ~", "there is no key a c; there are player, a b"},
      {"expect .save.\"player 2", "a quote is not closed"},
      {"expect .save.\"a b\"c c", "\"a b\"c goes on after its closing quote"},
      {"expect .save..player 2", "save..player has an empty key: its keys are apart by one dot"},
      {"expect .save. 2", "save. has an empty key"},
      {"expect . 2", "a key is missing after the dot"},
      {"expect .colour.r > 0.89", ""},
      {"expect .colour.r < 0.9", ""},
      {"expect .colour.a > 0.49", ""},
      {"expect .colour.a < 0.51", ""},
      {"expect .colour.b == 0.23137255", ""},
      {"expect .colour.x 1", "there is nothing inside to call x"},
      {"expect .text.r 1", "there is nothing inside to call r"},
      // Every comparison takes two values of one sort, or null and any other for equality, and refuses others, rather
      // than find them unequal: a check that cannot fail.
      {"expect .count != \"1\"", "expected a number, found a text"},
      {"expect .count == \"1\"", "expected a number, found a text"},
      {"expect .count != [1]", "expected a number, found a list"},
      {"expect .count != 2", ""},
      {"expect .count != 1", "expect .count"},
      {"expect .count == 1.0", ""},
      {"expect .text != 3", "expected a text, found a number"},
      {"expect .text != \"blue\"", ""},
      // A text written as a date is a date, which a plain text can never equal.
      {"expect .text == \"2025-01-06\"", "expected a text, found a date"},
      {"expect .text != \"2025-01-06 12:00:00\"", "expected a text, found a date"},
      {"expect .flag != 1", "expected a bool, found a number"},
      {"expect .flag != false", ""},
      {"expect .list != \"[1, null]\"", "expected a list, found a text"},
      {"expect .list != [\"1\", null]", "0: expected a number, found a text"},
      {"expect .list != [1, null, 2]", ""},
      {"expect .save != {player: 3}", "player: expected a map, found a number"},
      {"expect .save != {player: {Trevanik.TKUtility.Status.DeathCounter: \"2\"}, a b: c}",
       "player.Trevanik.TKUtility.Status.DeathCounter: expected a number, found a text"},
      {"expect .save != {a b: c}", ""},
      {"expect .count != null", ""},
      {"expect .nothing != 3", ""},
      {"expect .nothing == 3", "expect .nothing"},
      {"expect .nothing < 3", "expected a number, found null"},
      {"expect .list < [2]", "expected a number, found a list"},
      {"expect .wait != \"90\"", "expected a number, found a text"},
      // A date is a moment in every comparison, however much of it is written.
      {"expect .noon == \"2025-01-06 12:00:00\"", ""},
      {"expect .noon <= \"2025-01-06 12:00:00\"", ""},
      {"expect .noon >= \"2025-01-06 12:00:00\"", ""},
      {"expect .noon != \"2025-01-06 12:00:00\"", "expect .noon"},
      {"expect .noon != \"2025-01-06 12:00:00.001\"", ""},
      {"expect .now == \"2025-01-06 12:00:00.000\"", ""},
      {"expect .now != \"2025-01-06\"", ""},
      {"expect .now == \"2025-01-06\"", "expect .now"},
      {"expect .earliest == \"0001-01-01\"", ""},
      {"expect .now != 3", "a date compares with a text such as \"2025-01-06 12:00:00\""},
      {"expect .now != \"soon\"", "a date compares with a text"},
      {"expect .call == \"12:00\"", "a date compares with a text"},
      {"expect .now != null", ""},
      // To the millisecond, as the driver prints a date.
      {"expect .later == \"2025-01-06 12:00:00.500\"", ""},
      {"expect .later == \"2025-01-06 12:00:00\"", "expect .later"},
      {"expect .later > \"2025-01-06 12:00:00.499\"", ""},
      {"expect .later < \"2025-01-06 12:00:00.501\"", ""},
      // Two whole numbers compare as whole numbers; a float as the game keeps it; any other two as doubles.
      {"expect .big == 16777216", "expect .big"},
      {"expect .big <= 16777216", "expect .big"},
      {"expect .big != 16777216", ""},
      {"expect .big > 16777216", ""},
      {"expect .big == 16777217.0", ""},
      {"expect .big < 16777217.5", ""},
      {"expect .wide == 9007199254740992", "expect .wide"},
      {"expect .wide > 9007199254740992", ""},
      {"expect .tenth == 0.1", ""},
      {"expect .tenth <= 0.1", ""},
      {"expect .tenth >= 0.1", ""},
      {"expect .tenth < 0.1", "expect .tenth"},
      {"expect .tenth == 0.10000001", "expect .tenth"},
      {"expect .fraction == 0.1", ""},
      {"expect .fraction == 0.10000000000000002", "expect .fraction"},
      {"expect .fraction < 0.10000000000000002", ""},
  };
  // All the rows read the one planted answer, so `expect` must leave it in place whether it holds
  // or fails, and a `get` or `set` added among them would replace it. The colour bounds come from
  // the hex digits: e5 is 229/255, about 0.898, 3b is 59/255, about 0.2314, and 80 is 128/255,
  // about 0.502. The text "red" has no such parts, so `.text.r` is refused.
  ExpectEach(cases);
}

// A misspelt enumerator compared as plain text would be unequal to anything, so `!= Nonsense`
// would hold whatever the game does. The written name therefore has to be checked against the
// field's enumeration before any comparison.
TEST_F(ScriptValuesTest, ExpectReadsAnEnumeratorAsSetDoes) {
  Drive("advance");
  // The refused `set` comes first and must leave the mode at Camera, which the later rows rely on.
  // Equality reads the written word as an enumerator, with or without quotes, but `<` does not:
  // the mode is shown as a text, which has no order, so that row is refused even though Camera is
  // a proper name.
  const Case cases[] = {
      {"set Screen@Canvas.mode Nonsense", "set: expected one of Overlay, Camera, World, found \"Nonsense\""},
      {"expect Screen@Canvas.mode != Nonsense", "expect: expected one of Overlay, Camera, World, found \"Nonsense\""},
      {"expect Screen@Canvas.mode Nonsense", "expect: expected one of Overlay, Camera, World"},
      {"expect Screen@Canvas.mode != [Camera]", "expected one of Overlay, Camera, World, found a list"},
      {"expect Screen@Canvas.mode != null", "expected one of Overlay, Camera, World"},
      {"expect Screen@Canvas.mode < Camera", "expected a number, found a text"},
      {"expect Screen@Canvas.mode Camera", ""},
      {"expect Screen@Canvas.mode == \"Camera\"", ""},
      {"expect Screen@Canvas.mode != Overlay", ""},
      {"expect Screen@Canvas.mode != Camera", "expect Screen@Canvas.mode != Camera"},
      // A property that gives an enumerator reads the same way.
      {"expect DataUsageConsentManager.UserConsent != Maybe", "expect: expected one of Unknown, Yes, No"},
      {"expect DataUsageConsentManager.UserConsent != No", ""},
  };
  ExpectEach(cases);

  // So does one inside a map, a list or a record, at the place below the field that the path names.
  Drive("set PlayerInLevelStatistics.playerInGameStatisticsData {TotalLimbKill: {Head: 2}}");
  // The `set` above leaves `{Head: 2}`, and the first row, being refused, must not disturb it. The
  // paths stop at different depths on purpose: the same misspelt Hed is caught when written as a
  // map key, as a list item, inside a record, or alone against the field itself. `TotalUnitKill`
  // is keyed by text, so there Hed is merely a key that is absent and the two maps differ.
  const Case inside[] = {
      {"set PlayerInLevelStatistics.playerInGameStatisticsData {TotalLimbKill: {Hed: 2}}",
       "set: TotalLimbKill: expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect PlayerInLevelStatistics.playerInGameStatisticsData.TotalLimbKill != {Hed: 2}",
       "expect: expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect PlayerInLevelStatistics.playerInGameStatisticsData != {TotalLimbKill: {Hed: 2}}",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect PlayerInLevelStatistics.playerInGameStatisticsData.TotalLimbKill != {Head: 3}", ""},
      {"expect PlayerInLevelStatistics.playerInGameStatisticsData.TotalLimbKill {Head: 2}", ""},
      // A map keyed by text takes any key.
      {"expect PlayerInLevelStatistics.playerInGameStatisticsData.TotalUnitKill != {Hed: 2}", ""},
      {"expect CompleteEarnCommand.bonusEarnLimbs != [Head, Hed]",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect CompleteEarnCommand.bonusEarnLimbs.0 != Hed",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect CompleteEarnCommand.bonusEarnLimbs [Head]", ""},
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices != [{limbType: Hed}]",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices.0 != {limbType: Hed}",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices.0.limbType != Hed",
       "expected one of None, Head, Chest, RightArm, LeftArm, RightLeg, LeftLeg, found \"Hed\""},
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices.0.limbType Head", ""},
      // An asset's name is looked up, as `set` looks it up.
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices.0 != {limbType: Head, "
       "pricingData: {currencyType: nonsense}}",
       "expected the name of a CurrencyTypeSO, found \"nonsense\""},
      {"expect EarnInLevelContainerSO.earnInLevelByLevels.0.earnInLevel.limbKillPrices.0 != {limbType: Head, "
       "pricingData: {currencyType: cash}}",
       "expect EarnInLevelContainerSO"},
      {"expect PlayerWeaponController.CurrentWeaponType != pistl", "found \"pistl\""},
      {"expect PlayerWeaponController.CurrentWeaponType == pistol", ""},
      // An object in a scene is compared by its path as it is shown, and not looked up.
      {"expect PlayerReviver.playerStateMachine == \"Player/player (PlayerStateMachine)\"", ""},
      {"expect PlayerReviver.playerStateMachine != player", ""},
  };
  // In the row with `cash` both names are known and both match what the record holds, so `!=` is
  // carried out and fails with its own line; with `nonsense` it never gets that far. The last row
  // shows the exception: `set` would take `player` as an object's name, but here it is just a text
  // that differs from the shown path, so `!=` holds.
  ExpectEach(inside);
}

// Values such as colours, curves and records have several spellings, so comparing the written text
// with the shown one would call equal values different. Both sides are compared as the field's
// type, which makes `#ff0000` equal `#ff0000ff`, since a colour without alpha is opaque.
TEST_F(ScriptValuesTest, ExpectReadsAValueAsSetDoesWhereItIsWrittenOtherwiseThanShown) {
  // Gives the curve known points, since the curve rows in the table only compare and do not set
  // it.
  Drive("advance\nset SecondaryHandSmoothRecoil.recoilWeight [[0, 0], [0.5, 1]]");
  // `card/0.5` is the palette colour at half opacity: 0.5 of 255 is 127.5, rounded up to 128, or
  // hex 80, hence `#1f305080`. The rows that read `.value` depend on the `set` or `get` just
  // before them, and use green so that the earlier red or card colour could not match by accident.
  // That answer still knows its type: a misspelt field or enumerator in it is refused just as on
  // the full path.
  const Case cases[] = {
      // A colour as a colour, however it is written.
      {"set BannerAd@Image.color \"#ff0000\"", ""},
      {"expect BannerAd@Image.color == \"#ff0000\"", ""},
      {"expect BannerAd@Image.color != \"#ff0000\"", "expect BannerAd@Image.color"},
      {"expect BannerAd@Image.color == \"#ff0000ff\"", ""},
      {"expect BannerAd@Image.color != \"#ff000080\"", ""},
      {"set BannerAd@Image.color card/0.5", ""},
      {"expect BannerAd@Image.color == card/0.5", ""},
      {"expect BannerAd@Image.color == \"#1f305080\"", ""},
      {"expect BannerAd@Image.color != card", ""},
      {"expect BannerAd@Image.color != cardd",
       "expect: expected a colour: \"#rrggbb\" in quotes or a name from the palette"},
      {"expect BannerAd@Image.color != null", "expected a colour"},
      {"expect BannerAd@Image.color.a > 0.49", ""},
      // So does what `get` and `set` answer.
      {"set BannerAd@Image.color \"#00ff00\"", ""},
      {"expect .value == \"#00ff00\"", ""},
      {"expect .value != \"#00ff00\"", "expect .value"},
      {"get BannerAd@Image.color", ""},
      {"expect .value == \"#00ff00\"", ""},
      {"expect .value != \"#00ff00\"", "expect .value"},
      {"get QuestController._questPeriodCountDatas.0", ""},
      {"expect .value != {questPeriodType: Daily, targetQuestCunt: 4}", "unknown field \"targetQuestCunt\""},
      {"expect .value.questPeriodType != Dailyy", "expected one of Daily, Weekly, Monthly"},
      {"expect .value != {questPeriodType: Daily}", "expect .value"},
      // A curve in the form that content writes it.
      {"expect SecondaryHandSmoothRecoil.recoilWeight == [[0, 0], [0.5, 1]]", ""},
      {"expect SecondaryHandSmoothRecoil.recoilWeight != [[0, 0], [0.5, 1]]", "expect SecondaryHandSmoothRecoil"},
      {"expect SecondaryHandSmoothRecoil.recoilWeight != [[1, 0], [0, 1]]", "expected rising times"},
      // A whole number's field takes a whole number.
      {"expect QuestController._questPeriodCountDatas.0.targetQuestCount == 4", ""},
      {"expect QuestController._questPeriodCountDatas.0.targetQuestCount < 4.5",
       "expect: expected a whole number, found \"4.5\""},
      // A record written in part compares the fields that it names; one that it does not have is refused.
      {"expect QuestController._questPeriodCountDatas.0 != {questPeriodType: Daily, targetQuestCunt: 4}",
       "expect: unknown field \"targetQuestCunt\"; expected one of questPeriodType, targetQuestCount"},
      {"expect QuestController._questPeriodCountDatas.0 != {questPeriodTyp: Dailyy}",
       "unknown field \"questPeriodTyp\""},
      {"expect QuestController._questPeriodCountDatas.0 != {questPeriodType: Daily}",
       "expect QuestController._questPeriodCountDatas.0 != {questPeriodType: Daily}"},
      {"expect QuestController._questPeriodCountDatas.0 == {questPeriodType: Daily}", ""},
      {"expect QuestController._questPeriodCountDatas.0 != {questPeriodType: Weekly}", ""},
      {"expect QuestController._questPeriodCountDatas.0 == [Daily, 4]", ""},
      {"expect QuestController._questPeriodCountDatas.0 == [Daily, 4, 1]", "expected a map of fields, found a list"},
      {"expect QuestController._questPeriodCountDatas.0 == Daily", "expected a map of fields"},
      {"expect QuestController._questPeriodCountDatas == [{questPeriodType: Daily}, {}, {targetQuestCount: 3}]", ""},
      {"expect QuestController._questPeriodCountDatas != [{questPeriodType: Daily}]", ""},
      {"expect QuestController._questPeriodCountDatas != [{questPeriodType: Daily}, {}, {targetQuestCount: 3}]",
       "expect QuestController._questPeriodCountDatas"},
      // A record that names nothing to compare is refused, rather than equal to whatever it holds; an empty item of a
      // list still compares that there is one.
      {"expect QuestController._questPeriodCountDatas.0 == {}", "a record written with no field compares nothing"},
      {"expect QuestController._questPeriodCountDatas.0 == []", "a record written with no field compares nothing"},
      {"expect QuestController._questPeriodCountDatas.0 == {questPeriodType: ~}",
       "questPeriodType: a field written null is left as it holds, and compares nothing"},
      {"expect QuestController._questPeriodCountDatas.0 == [~, 4]", "questPeriodType: a field written null"},
      {"expect QuestController._questPeriodCountDatas == [{}, {targetQuestCount: ~}, {}]",
       "1.targetQuestCount: a field written null"},
      {"expect QuestController._questPeriodCountDatas != [{}, {}]", ""},
  };
  // A record compares the fields it names, so `{questPeriodType: Daily}` equals an entry that also
  // holds a count of 4, and `[Daily, 4]` names both fields by position. In a list the length
  // counts as well: `[{questPeriodType: Daily}, {}, {targetQuestCount: 3}]` matches three entries
  // and leaves the middle one's contents open, whereas `[{}, {}]` is unequal because there are
  // three. At the top a record with no field is an error, since it would equal anything.
  ExpectEach(cases);

  // A component's state in the save reads as its type reads it, as `get` reads the fields.
  Drive("raise onSave\nsave");
  // The component's key contains dots, so it is quoted to stay one step of the path. The entries
  // below it are read by type, but `savedData` is not: a quoted "0" for `currentAmount` gets the
  // message of a plain comparison, "expected a number, found a text", and not the "expected a
  // whole number" of a typed field.
  const Case saved[] = {
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0.questPeriodType != Dailyy",
       "expect: expected one of Daily, Weekly, Monthly, found \"Dailyy\""},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0.questPeriodType == Daily",
       ""},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0.questPeriodType != Daily",
       "expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0"},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0 != {questPeriodType: "
       "Daily, questPrefabIndx: 9}",
       "unknown field \"questPrefabIndx\""},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0 != {questPeriodType: "
       "Daily}",
       "expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0"},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0.savedData != "
       "{currentAmount: \"0\"}",
       "currentAmount: expected a number, found a text"},
      {"expect .save.missions.\"Trevanik.Kestrum.Quests.QuestController\".0.questSaveDatas.0.savedData.currentAmount "
       "== 0",
       ""},
  };
  // All of these rows read the answer of the single `save` above, so a command that gives an
  // answer of its own must not come between them.
  ExpectEach(saved);
}

// A property is worked out by the component and has no storage that a script could write, so `get`
// must ask the live object each time while `set` must refuse.
TEST_F(ScriptValuesTest, PropertiesFollowTheGameAndCannotBeSet) {
  // The wait lets an enemy be present in the scenes; both the search below and the name `enemy#1`
  // need one.
  Drive("advance\nwait 3");
  // The one that "enemy#1@Health" names: the first Health, in the scenes' order, on an object called so.
  TKUtility::Status::Health* enemy = nullptr;
  for (auto* health : FindAll<TKUtility::Status::Health>()) {
    // Keeps the first match and ignores later ones. The slash makes the whole last part of the
    // path count, so an object whose name merely ends in "enemy" is passed over.
    if (!enemy && health->object().Path().ends_with("/enemy")) enemy = health;
  }
  // The pointer is used from here on, so the test has to stop if no enemy was found.
  ASSERT_NE(enemy, nullptr);
  const float full = Drive("get enemy#1@Health.MaxHealth")["value"].AsFloat();
  EXPECT_EQ(full, enemy->MaxHealth());
  // The property and the field differ for this enemy, so a `get` that answered with the raw field
  // would be noticed.
  EXPECT_NE(full, Drive("get enemy#1@Health.maxValue")["value"].AsFloat());

  // Changes the health through the component and not through the driver, so the next read is right
  // only if it follows the game. 10.5 is exact in binary, which leaves the literal itself without
  // rounding error.
  enemy->TakeDamage(10.5f);
  EXPECT_EQ(Drive("get enemy#1@Health.CurrentHealth")["value"].AsFloat(), full - 10.5f);
  // The same name was readable one step earlier. `set` looks among the fields alone, so it reports
  // the name as missing there, and the line after makes sure that the health did not move.
  EXPECT_THAT(ErrorOf("set enemy#1@Health.CurrentHealth 5"), ::testing::HasSubstr("has no field CurrentHealth"));
  EXPECT_EQ(enemy->CurrentHealth(), full - 10.5f);
}

// What `get` shows should itself be valid input for `set`. That holds only if enumeration keys are
// shown by name and every shown field can be read back.
TEST_F(ScriptValuesTest, AMapKeyedByAnEnumerationReadsByNameAndWhatIsReadCanBeSetBack) {
  const std::string record = "PlayerInLevelStatistics.playerInGameStatisticsData";
  // Names two of the record's fields; the read that follows returns the whole record, so the later
  // round trip also covers fields that were not written here.
  Drive("advance\nset " + record + " {TotalLimbKill: {Head: 2, LeftLeg: 1}, DamageTaken: 3}");
  const Value read = Drive("get " + record)["value"];
  // Both keys come back as Head and LeftLeg, not as the numbers behind them, and no limb with a
  // zero count is added.
  EXPECT_EQ(read["TotalLimbKill"], Value(Value::Map{{"Head", 2}, {"LeftLeg", 1}}));
  // The shown name also works as a step in a path, so a single limb's count can be checked without
  // writing out the map.
  EXPECT_EQ(ErrorOf("expect " + record + ".TotalLimbKill.Head == 2"), "");

  // JSON text goes in where content would write its own form, so quoted keys and nested maps must
  // be accepted just like the unquoted ones above.
  EXPECT_EQ(ErrorOf("set " + record + " " + ToJson(read)), "");
  // Comparing with the first read, and not with the written text, also catches a field that was
  // dropped or altered on the way back in.
  EXPECT_EQ(Drive("get " + record)["value"], read);
}

}  // namespace
}  // namespace Trevanik::Kestrum
