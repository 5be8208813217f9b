/*
 * Holds the table of the commands' written forms and derives from it the help list, the error
 * texts and a check of a command's words. The form strings double as a small grammar: TermsOf
 * turns one into a tree of terms, and FormMatch walks that tree over the words, going back
 * wherever a bracketed part may be present or left out. Misfit tries the ways of writing a command
 * in turn with one FormMatch, so that the failure it reports comes from the try that got furthest.
 */
#include "tests/driver/Help.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <vector>

#include "tests/driver/Words.h"

namespace Driving {
namespace {

// These strings are parsed as well as printed, so their spelling matters. A space outside brackets
// ends a word, " | " with spaces parts whole ways of writing the command, and | without spaces
// parts the choices for one word. A word without capitals is typed as it stands, a word wholly in
// brackets may be left out, and VALUE, VALUE..., V and TEXT take the rest of the line. The order
// here is the order of the help list.
constexpr CommandForm kForms[] = {
    // Getting somewhere.
    {"wait", "wait SECONDS", "wait 1.5", "runs that many real seconds"},
    {"frames", "frames COUNT", "frames 12", "runs that many whole frames; answers the seconds that they took"},
    {"fps", "fps RATE|game", "fps 30",
     "holds the target frame rate, and so the length of a frame, over the game's settings; `game` gives the game "
     "back its own, as it last set it"},
    {"until", "until CHANNEL [SECONDS]", "until onLevelReady 30",
     "answers the payload of the channel's first raise, not yet answered, since the last command that ran the game "
     "began, running until one comes; fails after 60 s"},
    {"advance", "advance", "advance", "taps whatever leads on (consent, panels, ads, play) until a level is ready"},
    {"level", "level INDEX|NAME", "level coverCourse",
     "plays the level of that index, or the level of that name without moving the saved index"},
    {"bounty", "bounty NUMBER", "bounty 2", "plays bounty level 1, 2 or 3"},
    {"scene", "scene ADDRESS", "scene widgets", "starts a run on that scene alone"},
    // Touching.
    {"screen", "screen", "screen",
     "lists each visible text and control once, back to front, with its path, text and rect"},
    {"tap", "tap NAME|PATH|'NAME WITH SPACES'|\"TEXT\"", "tap Cards/Wren/Select",
     "touches that control's centre; refuses one that is hidden, covered or ambiguous"},
    {"try-tap", "try-tap NAME|\"TEXT\"", "try-tap Later",
     "taps the frontmost control that it fits if one can be tapped; answers whether it did"},
    {"down", "down X Y [FINGER] | down NAME [DX DY] [FINGER]", "down Fire 0 -40 1",
     "puts a finger down at those pixels, from the bottom-left corner with y upward, or at a visible widget's centre "
     "and that many pixels off it; refuses a finger that is down already"},
    {"move", "move X Y [FINGER] | move NAME [DX DY] [FINGER] | move +DX -DY [FINGER]", "move +110 +0 1",
     "moves a finger there; signed numbers are pixels from where the finger went down"},
    {"up", "up [FINGER]", "up 1", "lifts a finger"},
    {"play", "play [skilled|casual|exposed] [SECONDS] | play STYLE until CHANNEL [SECONDS]", "play casual",
     "a bot plays by touch alone, skilled unless another style is named, until the level ends or SECONDS have gone; "
     "answers outcome, seconds, shots, hits, health; with `until`, stops at the channel's first raise while it plays "
     "and adds its payload"},
    // Looking inside.
    {"get", "get [NAME@]Type.member", "get enemy#1@Health.MaxHealth",
     "reads a field or a live property of a component, an asset or a publisher module (`Transform.EulerAngles.1`); "
     "NAME or NAME#N names one object, and Type may be a class above the component's"},
    {"set", "set [NAME@]Type.field VALUE", "set SecondaryHandSmoothRecoil.recoilWeight [[0, 0], [0.5, 1]]",
     "writes a field, in any form that content takes"},
    {"expect", "expect [NAME@]Type.field|.KEY [==|!=|<|<=|>|>=] VALUE", "expect .outcome complete",
     "fails unless a field, or a key of the last answer, compares so"},
    {"expect error", "expect error TEXT|\"TEXT\"", "expect error \"ITEM IS NULL\"",
     "allows logged errors holding TEXT, the rest of the line or one quoted text, and fails the script if none has "
     "come by its end"},
    {"expect warning", "expect warning TEXT|\"TEXT\"", "expect warning \"is beyond its highest\"",
     "fails the script if no warning holding TEXT has been logged by its end"},
    {"tolerate error", "tolerate error TEXT|\"TEXT\"", "tolerate error \"No fill\"",
     "allows logged errors holding TEXT: for the script, or for the command that runs this one; \"Can't show "
     "interstitial. Wait\", logged when the interstitial's cap holds one back, is allowed always"},
    {"raise", "raise CHANNEL [VALUE...]", "raise rewardItemEvent [experience, 40]",
     "raises a channel with its arguments in content's forms: assets by name, records as maps or lists"},
    {"ask", "ask CHANNEL [VALUE...]", "ask onPlayerItemStackRequested experience",
     "answers a request channel's answer; refuses one whose answer has no form to show it in"},
    {"trace", "trace CHANNEL|Module.Event", "trace onPlayerKillUnit",
     "from now on, over every run, prints each raise with its time and whole payload: records field by field, "
     "assets by name, objects by path; also a component's or a publisher module's event"},
    {"raises", "raises CHANNEL", "raises onLevelFail",
     "answers how many times a channel has been raised since the script began, over every run, as `count`"},
    {"count", "count Type", "count Unit",
     "answers how many components of that type, or of a type below it, are live (enabled, on active objects), and how "
     "many asleep"},
    {"prefs", "prefs KEY", "prefs userConsent",
     "answers whether a preference exists, as `exists`, and its value when it does"},
    {"store", "store NAME", "store Galvoy",
     "answers an encrypted store's entries as they were last saved, decrypted; not the copy that the game holds; "
     "refuses a store that the game does not read, naming those that it reads"},
    {"translate", "translate KEY [LANGUAGE]", "translate RatingRate de",
     "answers a translation, in the active language without one; refuses a key that the language has no text for, "
     "naming those that it has"},
    {"save", "save", "save", "answers the save file, decoded"},
    {"save set", "save set PATH VALUE", "save set wallet/Trevanik.Kestrum.Humans.PlayerWallet/0 500",
     "stops the game and writes one value, at a path of keys split by /, into the save file; the next command starts "
     "on it"},
    {"save load", "save load FILE.json", "save load saves/veteran.json",
     "stops the game and replaces the save file with a decoded save; FILE is relative to the script"},
    {"prefs set", "prefs set KEY VALUE", "prefs set userConsent 2",
     "stops the game and writes a preference: a whole number as a number, anything else as a text"},
    {"store set", "store set NAME KEY VALUE", "store set ostrel inventory {items: [{itemId: noAds, quantity: 1}]}",
     "stops the game and writes an entry into the encrypted store of that name, as the module that keeps the store "
     "reads it; refuses a store that the game does not read, naming those that it reads, a key that the module does "
     "not read there, naming those that it does, and a value that it would not take, as `set` does"},
    {"store damage", "store damage NAME KEY VALUE", "store damage Zorrin CumulativeRevenue \"abc\"",
     "as `store set`, but writes VALUE as it stands, of whatever kind, as damage or another version of the game "
     "leaves it; refuses the same stores and keys"},
    {"file cut", "file cut NAME BYTES|SHARE%", "file cut Xsave 90",
     "stops the game and keeps the first BYTES bytes of a file of the data folder, named by its path inside it, or "
     "that share of them"},
    {"file flip", "file flip NAME OFFSET|\"TEXT\" [MASK]", "file flip Languages/en.txt 0",
     "stops the game and inverts the bits of MASK (all unless given) in the byte at OFFSET, from 0, of a file of the "
     "data folder, or in the first byte of the first place that holds TEXT"},
    {"store flip", "store flip NAME BYTE [MASK]", "store flip ostrel 42 1",
     "stops the game and inverts the bits of MASK (all unless given) in byte BYTE of the blob of a store in the "
     "preferences file, so that its text stays Base64"},
    {"file remove", "file remove NAME", "file remove Xsave", "stops the game and removes a file of the data folder"},
    {"file write", "file write NAME TEXT", "file write drafts/letter.tmp \"Dear\"",
     "stops the game and writes a text into a file of the data folder, making the folders on its way"},
    {"file exists", "file exists NAME", "file exists drafts/letter.tmp",
     "answers whether the data folder holds that file, as `exists`"},
    {"give", "give ITEM [AMOUNT]", "give noAds 1",
     "puts an item of the store's inventory, or of the player's as rewards do"},
    {"hurt", "hurt UNIT AMOUNT [PART]", "hurt enemy#1 1000 Head",
     "deals whole damage to a living unit through its body part (Chest unless named), as a shot from no one, and to "
     "the player in cover only while leaning out; answers taken, health, dead"},
    {"earn", "earn AMOUNT", "earn 9000", "adds cash to the wallet, and saves it as the game's rewards do"},
    {"sounds", "sounds [FOLDER]", "sounds clips", "how often each clip has played; also renders every clip"},
    {"debug", "debug [CATEGORY [OPTION [VALUE]]]", "debug Default \"Trev-P Rewarded Disabled\" true",
     "lists the debug panel's options, opens a category, or presses, reads or sets one, refusing a category or an "
     "option that it lacks, naming those that it has; the panel is set up on a test device, after `remote "
     "openDebugMenuOnTestDevices true`"},
    // The device and the outside.
    {"pause", "pause", "pause", "sends the game to the background"},
    {"resume", "resume", "resume", "brings it back"},
    {"relaunch", "relaunch", "relaunch", "quits cleanly and starts again on the same data"},
    {"kill", "kill", "kill", "dies with no callback and starts again on the same data"},
    {"clock", "clock +SECONDS|-SECONDS", "clock -86400", "moves the device's calendar on, or sets it back"},
    {"suspend", "suspend SECONDS", "suspend 28800",
     "the machine sleeps that long with the game open: the calendar and the time since the machine started move on, "
     "and no frame runs"},
    {"network", "network on|off", "network off", "connects or disconnects the device"},
    {"locale", "locale NAME", "locale de_DE",
     "sets the device's locale: numbers with decimals written from now on take its decimal separator, and its "
     "language is the game's if the game has not started on the data folder yet"},
    {"remote", "remote KEY VALUE", "remote pellamMinimumStarsRequired 2",
     "the remote-configuration stand-in serves VALUE under KEY from its next fetch, as the game starts: relaunch to "
     "see it"},
    {"sdk", "sdk [PREFIX [NAME]]", "sdk firebase.logEvent level_start",
     "answers the outside SDK calls since the last `sdk`; with PREFIX only those whose sdk.call starts so, refusing "
     "one that no SDK's calls can start with, and with NAME only those whose `name` argument is NAME, such as an "
     "analytics event's; keeps the others"},
    {"sdk-script", "sdk-script SDK[.CALL] [ok|fail|silent|throw] [delay S] [value V] | SDK.NAME send V | clear",
     "sdk-script max.loadRewarded value {revenue: 0.02, networkName: Gull}",
     "decides how a local SDK answers, and what its callbacks carry"},
    // Pictures and figures.
    {"shot", "shot FILE.png", "shot won.png", "draws one frame to a file"},
    {"film", "film PREFIX COUNT INTERVAL [DELAY]", "film strip 8 0.1",
     "draws COUNT frames, INTERVAL s apart, while the commands after it run the game, over every run; fails the script "
     "if it ends before the last"},
    {"draw", "draw on|off", "draw on", "draws every frame, or none"},
    {"stats", "stats", "stats", "step, draw and load times and memory since the last `stats`"},
    {"bench-save", "bench-save [COUNT]", "bench-save 200", "times saving apart from the waits for the disk"},
    // Looking for trouble.
    {"monkey", "monkey SECONDS [TRANSCRIPT]", "monkey 120",
     "does at random what a careless player might for SECONDS of game time and the deed under way then, and then puts "
     "the device right and plays a level to its end, failing unless it can; answers the seconds of each"},
    {"fuzz", "fuzz save|stores|remote|formats|catalogue|language|markdown|content CASES", "fuzz formats 200",
     "feeds damaged input to one of the game's readers, and whole input to those that have a writer, failing where "
     "what is read of it is not what was written, naming the first value that differs, and where a reader throws what "
     "is not its refusal; allows what the readers that it feeds refuse, and no other error"},
};

/// A part of a form: a word, such as `SECONDS` or `on|off`, or a group in brackets, which may be left out.
struct Term {
  std::string text;                  ///< As the form writes it.
  std::vector<std::string> choices;  ///< Of a word, split at `|`.
  bool isLiteral = false;            ///< Each choice is written as it stands, as `on` is; `SECONDS` stands for one.
  bool isRest = false;               ///< A value or a text: the rest of the line, a word or more.
  // Tells a group from a word. For a group only text and the nested terms are filled in, so
  // choices stays empty and both flags above stay false.
  bool isGroup = false;
  std::vector<Term> group;
};

/// The parts of a text between separators outside brackets and quotes.
std::vector<std::string> SplitForm(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  for (const Piece& piece : SplitOutside(text, separators, "[]")) parts.emplace_back(piece.text);
  return parts;
}

/// Where the bracket that a text opens with closes; npos for a text that does not start with one.
size_t ClosingBracket(std::string_view text) {
  // Returning here for any other text also means that depth is at least 1 before the first ], so
  // the unsigned count never drops below zero.
  if (!text.starts_with('[')) return text.npos;
  for (size_t at = 0, depth = 0; at < text.size(); ++at) {
    if (text[at] == '[') ++depth;
    // Depth falls back to 0 only at the partner of the first bracket: in "[PREFIX [NAME]]" the ]
    // after NAME brings it from 2 to 1, and the last one to 0.
    if (text[at] == ']' && --depth == 0) return at;
  }
  return text.npos;
}

// Reads one way of writing a command, its name already removed, into terms in order, calling
// itself for what stands inside a group.
std::vector<Term> TermsOf(std::string_view text) {
  std::vector<Term> terms;
  for (const std::string& word : SplitForm(text, " ")) {
    Term term{.text = word};
    // `[NAME@]Type.member` is a word that starts with a bracket, `[FINGER]` a group.
    if (ClosingBracket(word) == word.size() - 1) {
      term.isGroup = true;
      // Only the outer brackets come off. What was nested stays inside the group, so in "[DX DY]"
      // both words are given or neither, and in "[PREFIX [NAME]]" a NAME can follow only once
      // PREFIX has taken a word.
      term.group = TermsOf(std::string_view(word).substr(1, word.size() - 2));
    } else {
      term.choices = SplitForm(word, "|");
      // One capital anywhere makes the whole word open, so that any word fits. For "on|off" the
      // match demands one of the two, but "RATE|game" takes "fast" as readily as "game", so the
      // value itself is not checked here.
      term.isLiteral = std::ranges::none_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
      // One choice that equals one of these names exactly is enough. A new form whose last part
      // may run over several words must use one of them, since under another name it takes a
      // single word.
      term.isRest = std::ranges::any_of(term.choices, [](const std::string& choice) {
        return choice == "VALUE" || choice == "VALUE..." || choice == "V" || choice == "TEXT";
      });
    }
    terms.push_back(std::move(term));
  }
  return terms;
}

/// Matches a command's words against a form, and remembers how far the best try got.
class FormMatch {
 public:
  // Keeps a reference to the words, not a copy, so they have to outlive the match.
  explicit FormMatch(const std::vector<std::string>& words) : _words(words) {}

  bool Fits(const std::vector<Term>& terms) {
    return Match(terms, 0, [this](size_t at) { return at == _words.size() || Note(at, ""); });
  }
  /// What keeps the words from fitting the form in the best try.
  std::string Misfit() const {
    // A furthest position inside the words means that a word stood there and did not fit: for
    // "wait 1 2" it is 1, and the message names "2".
    if (_furthest < _words.size()) return fmt::format("there is no place for \"{}\"", _words[_furthest]);
    // Otherwise the words ran out there. Plain "wait" gives "SECONDS is missing", and "sdk-script
    // max delay" gives "S is missing", as the delay group got further than any other try. This has
    // a meaning only after Fits has failed.
    return fmt::format("{} is missing", _wanted);
  }

 private:
  using Then = std::function<bool(size_t)>;

  /// Whether the words from `at` on fit the terms and then what `then` asks of those after them.
  bool Match(std::span<const Term> terms, size_t at, const Then& then) {
    // With the terms used up, the continuation decides: at the outermost level whether words are
    // left over, inside a group whether the terms after the group fit from here.
    if (terms.empty()) return then(at);
    const Term& term = terms.front();
    const std::span<const Term> after = terms.subspan(1);
    if (term.isGroup) {
      // Tries the group as present first, with the terms after it as the continuation, so that a
      // failure further on also undoes this choice; then tries it as left out. For "play 20" the
      // style group refuses 20 and is skipped, and SECONDS takes it.
      return Match(term.group, at, [&](size_t end) { return Match(after, end, then); }) || Match(after, at, then);
    }
    // Has to come before the lines that index the words, as the position may equal their count. A
    // term inside an optional group is noted too, which no one sees if leaving the group out then
    // fits.
    if (at == _words.size()) return Note(at, term.text);
    if (term.isLiteral && std::ranges::find(term.choices, _words[at]) == term.choices.end()) return Note(at, "");
    // A rest term takes at least the word that the check above found and jumps to the end, so only
    // terms that may be left out could follow it in a form. Any other term takes exactly one word.
    return Match(after, term.isRest ? _words.size() : at + 1, then);
  }

  /// Always false: a word at `at` that does not fit, or `wanted` missing there.
  bool Note(size_t at, const std::string& wanted) {
    // A later position replaces an earlier one. At the same position the first named part stays,
    // so a bare "down" reports the X of the first way and not the NAME of the second. The empty
    // test lets a first note at position 0 through.
    if (at > _furthest || (at == _furthest && _wanted.empty())) {
      _furthest = at;
      _wanted = wanted;
    }
    return false;
  }

  const std::vector<std::string>& _words;
  size_t _furthest = 0;
  // The form's own text for the part that was missing at the furthest position, or empty when a
  // word was there but did not fit.
  std::string _wanted;
};

/// Null for a name that no command has.
const CommandForm* FormOf(const std::string& name) {
  // Compares text, as one side is a std::string, and the whole name, so "expect error" is not
  // found under "expect".
  const auto* form = std::ranges::find_if(kForms, [&](const CommandForm& each) { return each.name == name; });
  return form == std::end(kForms) ? nullptr : form;
}

}  // namespace

std::span<const CommandForm> CommandForms() { return kForms; }

std::string Misfit(const std::string& name, const std::vector<std::string>& words) {
  const CommandForm* form = FormOf(name);
  // Empty also stands for a fit, so the result cannot tell an unknown command from a well-formed
  // one.
  if (!form) return "";
  // The ways of writing a command are split by " | "; those after the first may leave out its name.
  FormMatch match(words);
  const std::string_view forms = form->form;
  // The step of 3 passes over " | ": in the form of "down" the first way ends at 17 and the next
  // starts at 20. After the last way the start passes the form's length, which stops the loop.
  for (size_t start = 0, end = 0; start <= forms.size(); start = end + 3) {
    // find gives npos when no separator is left; without the min, npos plus 3 would wrap round to
    // 2 and the loop would start over inside the form.
    end = std::min(forms.find(" | ", start), forms.size());
    std::string_view way = forms.substr(start, end - start);
    // A bare name, as in "save", has no space after it, so the length is capped: removing more
    // than a view holds is undefined. A later way such as "clear" of sdk-script does not begin
    // with the name and stays whole.
    if (way == name || way.starts_with(name + " ")) way.remove_prefix(std::min(way.size(), name.size() + 1));
    if (match.Fits(TermsOf(way))) return "";
  }
  // Every way has failed. For "play casual until onLevelFail 20 extra" the first way stops at
  // "onLevelFail" and the second at "extra", so "extra" is the word reported.
  return match.Misfit();
}

std::string ExpectedForm(const std::string& name) {
  if (const CommandForm* form = FormOf(name)) return fmt::format("expected `{}`", form->form);
  std::string names;
  // The separator goes in front of each name but the first.
  for (const CommandForm& each : kForms) names += (names.empty() ? "" : ", ") + std::string(each.name);
  return "expected one of " + names;
}

std::string CommandList() {
  std::string list = "Commands, one a line (# starts a comment):\n";
  // Pads the form to 44 columns so that the descriptions line up: the 13 characters of "fps
  // RATE|game" get 31 spaces. A longer form is not cut, but pushes its description to the right.
  for (const CommandForm& each : kForms) list += fmt::format("  {:<44} {}\n", each.form, each.does);
  return list;
}

}  // namespace Driving
