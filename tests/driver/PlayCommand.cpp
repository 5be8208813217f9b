/*
 * Lets a bot play the current level for a script. Play reads the style and the ending from the
 * command's words, then lets the bot act and the game step in turn until the level ends, an
 * awaited channel is raised or the time is up. Listeners on the level's channels set the outcome,
 * which the loop checks before each step, and the answer reports it with the bot's shots and hits.
 */
#include "engine/core/Text.h"
#include "game/combat/player/PlayerStateMachine.h"
#include "game/combat/player/PlayerUnit.h"
#include "tests/driver/Bot.h"
#include "tests/driver/Commands.h"

namespace Driving {
namespace {

using namespace Trevanik;
using namespace Trevanik::Kestrum;

const BotStyle& StyleNamed(const std::string& name) {
  static const OrderedMap<std::string, BotStyle> kStyles{
      {"skilled", {.reactionSeconds = 0.15f, .aimsAtHeads = true}},
      {"casual", {.reactionSeconds = 0.6f, .missShare = 1.0f / 3}},
      {"exposed", {.missShare = 1, .aimsAtSky = true}},
  };
  const BotStyle* style = kStyles.Find(name);
  if (!style) throw FormError("the styles of play are skilled, casual and exposed");
  return *style;
}

/// `play [STYLE] [SECONDS]`, `play STYLE until CHANNEL [SECONDS]`
void Play(Driver& game, Command& command) {
  // The style may be left out: `play 5` plays skilled for 5 s.
  const bool hasStyle = !command.words.empty() && !ParseDouble(command.Word(0));
  // The index of the first word after the style: 0 for `play 5`, 1 for `play casual 5`.
  const size_t afterStyle = hasStyle ? 1 : 0;
  const BotStyle& style = StyleNamed(hasStyle ? command.Word(0) : "skilled");
  const PlayerUnit* player = ChannelNamed<PlayerUnitReturnEventChannelSO>("onPlayerUnitRequested").RaiseEvent();
  if (!player) throw CommandError("there is no player yet");

  const BotView view(*player);
  Bot bot(view, style);
  Listener ending;
  std::string outcome;
  for (const auto& [channel, result] :
       {std::pair{"onLevelComplete", "complete"}, {"onBountyLevelComplete", "complete"}, {"onLevelFail", "fail"}}) {
    // The result is copied into the handler, as the loop's pair is gone by the time the channel is
    // raised; outcome is shared with the loop below.
    ending.Listen(&ChannelNamed<VoidEventChannelSO>(channel), [&outcome, result = result] { outcome = result; });
  }
  // "play STYLE until CHANNEL" stops at a moment of the level, "play STYLE SECONDS" after a time.
  const bool awaitsChannel = hasStyle && command.Word(1, "") == "until";
  const std::string awaited = awaitsChannel ? command.Word(2) : "";
  if (awaitsChannel) CheckCanAwait(game, awaited);
  // Marked before the first step, so a raise from before this command does not count.
  const RaiseLog::Mark from = game.raises.Next();
  std::optional<Value::List> payload;
  const double start = Time::RealNow();
  const double limit = command.Number(awaitsChannel ? 3 : afterStyle, kRunSeconds, 300);
  while (outcome.empty() && !payload && Time::RealNow() < start + limit) {
    bot.Act();
    game.Step();
    if (awaitsChannel) payload = game.raises.Take(awaited, from);
  }
  if (awaitsChannel && !payload) {
    throw CommandError(outcome.empty() ? fmt::format("{} was not raised in {} s", awaited, limit)
                                       : fmt::format("the level ended ({}) before {} was raised", outcome, awaited));
  }
  // A bare `play` or `play casual` must reach the end of the level, and running out of time is an
  // error. With a word more, as in `play casual 5`, stopping early is expected and answers
  // "unfinished".
  const bool isCutShort = command.words.size() > afterStyle;
  if (outcome.empty() && !isCutShort) {
    throw CommandError(fmt::format("the level did not end; the player is in \"{}\", \"{}\"",
                                   player->playerStateMachine->StateLabel(), player->playerStateMachine->subState));
  }
  // If the level ends in the same step as the awaited raise, the outcome is the level's, and the
  // payload is still given.
  command.answer["outcome"] = !outcome.empty() ? outcome : payload ? "raised" : "unfinished";
  command.answer["seconds"] = Time::RealNow() - start;
  command.answer["shots"] = view.Shots();
  command.answer["hits"] = view.Hits();
  command.answer["health"] = player->GetHealth()->CurrentHealth();
  if (payload) command.answer["payload"] = std::move(*payload);
}

}  // namespace

void AddPlayCommand(Driver& driver) { driver.AddCommand("play", Play); }

}  // namespace Driving
