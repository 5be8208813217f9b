#include <sstream>

#include "app/Game.h"
#include "engine/core/Text.h"
#include "engine/serialization/Json.h"
#include "platform/Files.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Help.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path SourceFolder() { return App::DefaultContentFolder().parent_path(); }

std::string PageText(const std::string& page) { return Platform::ReadFile(SourceFolder() / page).value_or(""); }

/// Lines of a script that an example of the command table needs around it, as the table's words say: a level to be in,
/// a finger to be down, or what logs the error that it expects. An example that is not here needs nothing.
struct Arrangement {
  const char* command;
  const char* before;
  const char* after = "";
};
constexpr Arrangement kArrangements[] = {
    {"until", "level 0"},
    {"tap",
     "advance\nraise onMainMenuLoad\nuntil onMainMenuReady\nwait 0.6\ntap ShopTab\nwait 0.5\ntap Pistol\nwait 0.3"},
    {"down", "level coverCourse\nplay skilled until onPlayerEntersToFight 30\nwait 0.5"},
    {"move", "level coverCourse\nplay skilled until onPlayerEntersToFight 30\nwait 0.5\ndown Fire 0 -40 1"},
    {"up", "level coverCourse\nplay skilled until onPlayerEntersToFight 30\nwait 0.5\ndown Fire 0 -40 1"},
    {"play", "advance"},
    {"get", "advance\nwait 1"},
    {"set", "advance"},
    {"expect", "advance\nplay skilled"},
    {"expect error", "",
     "advance\nsave set playerItems/Trevanik.InventorySystem.InventoryManager/0/itemGuid pear\nadvance"},
    {"expect warning", "",
     "advance\nsave set playerItems/Trevanik.Kestrum.Humans.PlayerItemTypeLevelController/wren 99\nadvance"},
    {"store", "advance"},
    {"file cut", "advance"},
    {"file flip", "advance"},
    {"store flip",
     "advance\nstore set ostrel inventory {items: [{itemId: noAds, quantity: 1}]}\nexpect error \"The preferences "
     "file\"",
     "advance"},
    {"file remove", "advance"},
    {"give", "advance"},
    {"hurt", "advance\nwait 1"},
    {"debug", "remote openDebugMenuOnTestDevices true\nadvance\nwait 6"},
    {"film", "", "wait 0.8"},
};

/// A script that the docs show, where it stands there, and what it needs around it.
struct Example {
  std::string page;
  int line = 0;
  std::string script;
  const Arrangement* arrangement = nullptr;
};

/// Whether a line starts with the name of a command, as a line of a script does and a line of a shell does not.
bool IsCommandLine(std::string_view line) {
  const std::string_view word = Trimmed(line).substr(0, Trimmed(line).find(' '));
  return std::ranges::any_of(Driving::CommandForms(), [&](const Driving::CommandForm& form) {
    return std::string_view(form.name).substr(0, std::string_view(form.name).find(' ')) == word;
  });
}

/// Each block of a page indented as code whose lines include a command, so that a shell's lines are left out.
void AddScriptBlocks(const std::string& page, std::vector<Example>& examples) {
  const std::string text = PageText(page);
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (size_t at = 0; at < lines.size(); ++at) {
    if (!lines[at].starts_with("    ") || (at > 0 && !Trimmed(lines[at - 1]).empty())) continue;
    Example block{.page = page, .line = static_cast<int>(at) + 1};
    bool hasCommand = false;
    for (; at < lines.size() && lines[at].starts_with("    "); ++at) {
      block.script += std::string(lines[at].substr(4)) + "\n";
      hasCommand = hasCommand || IsCommandLine(lines[at]);
    }
    if (hasCommand) examples.push_back(std::move(block));
  }
}

std::vector<Example> PageExamples() {
  std::vector<Example> examples;
  // Every page, so that a script on one that a list would leave out, such as the publisher's, runs too.
  std::vector<std::string> pages{"README.md"};
  for (const auto& entry : fs::directory_iterator(SourceFolder() / "docs")) {
    if (entry.path().extension() == ".md") pages.push_back(entry.path().lexically_relative(SourceFolder()).string());
  }
  std::sort(pages.begin() + 1, pages.end());
  for (const std::string& page : pages) AddScriptBlocks(page, examples);
  // The examples of the command table, which `--help` gives too, each at the line of its row.
  const std::string text = PageText("docs/driver.md");
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (const Driving::CommandForm& form : Driving::CommandForms()) {
    const auto row = std::ranges::find_if(lines, [&](std::string_view line) {
      return line.starts_with("| `") && line.find(fmt::format(" | `{}` | ", form.example)) != line.npos;
    });
    const auto* arrangement = std::ranges::find_if(
        kArrangements, [&](const Arrangement& each) { return std::string_view(each.command) == form.name; });
    examples.push_back({.page = "docs/driver.md",
                        .line = row == lines.end() ? 0 : static_cast<int>(row - lines.begin()) + 1,
                        .script = std::string(form.example) + "\n",
                        .arrangement = arrangement == std::end(kArrangements) ? nullptr : arrangement});
  }
  return examples;
}

/// Every script on the pages runs as written, and so does every example of the command table after what it needs.
/// Each runs on fresh data, in a working folder of its own, as a scenario in `tests/scenarios` would.
class PageExampleTest : public testing::TestWithParam<Example> {
 protected:
  PageExampleTest() {
    fs::create_directories(_folder);
    fs::current_path(_folder);
  }
  ~PageExampleTest() override {
    fs::current_path(_start);
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }

 private:
  const fs::path _start = fs::current_path();
  const fs::path _folder = fs::temp_directory_path() / fmt::format("kestrum-example-{}", getpid());
};

TEST_P(PageExampleTest, RunsAsWritten) {
  const Example& example = GetParam();
  ASSERT_NE(example.line, 0) << example.script << "is not on the page";
  Driving::Driver driver({});
  driver.echoLog = false;
  driver.scriptFolder = SourceFolder() / "tests/scenarios";
  std::string answers;
  driver.print = [&](const Value& answer) { answers += ToJson(answer) + "\n"; };
  std::istringstream before(example.arrangement ? example.arrangement->before : "");
  std::istringstream script(example.script);
  std::istringstream after(example.arrangement ? example.arrangement->after : "");
  const bool ran = driver.RunLines(before, "before") && driver.RunLines(script, example.page, example.line) &&
                   driver.RunLines(after, "after") && driver.EndScript();
  const size_t shown = std::min<size_t>(driver.log.size(), 20);
  EXPECT_TRUE(ran) << answers << "The log ends:\n"
                   << fmt::format("{}", fmt::join(driver.log.end() - shown, driver.log.end(), "\n"));
}

void PrintTo(const Example& example, std::ostream* out) { *out << example.page << ":" << example.line; }

std::string NameOf(const testing::TestParamInfo<Example>& info) {
  // A row that is not on the page has no line of its own.
  std::string name = info.param.line == 0
                         ? fmt::format("missing_{}", info.index)
                         : fmt::format("{}_{}", fs::path(info.param.page).stem().string(), info.param.line);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Page, PageExampleTest, testing::ValuesIn(PageExamples()), NameOf);

}  // namespace
}  // namespace Engine
