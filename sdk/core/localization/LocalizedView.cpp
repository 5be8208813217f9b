/*
 * Fills translation tables from separated sheets, looks texts up in them, and keeps bound texts
 * and fonts in step with the active language. Import parses the listed sheets into one new table,
 * each with its header before its rows. In a view, enabling binds the configured elements once,
 * listens for language changes and refreshes; every bound key has a Subject that hands new texts
 * to its subscribers.
 */
#include "sdk/core/localization/LocalizedView.h"

#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace OrvalleGames::Localization {
namespace {

using Cells = std::vector<std::string_view>;
/// From a language's code to its column.
using Columns = OrderedMap<std::string, size_t>;

void ReportSheetError(std::string_view subject, std::string_view problem) {
  Logging::GetLogger("DataUtility").Error(fmt::format("{} {}", subject, problem));
}

Columns ReadHeader(const Cells& titles, const LanguageConfig& languages) {
  Columns columns;
  // Column 0 holds the keys. A refused title leaves a gap and the others keep their positions:
  // with English and French configured, "key, English, Foo, French" gives en 1 and fr 3.
  for (size_t i = 1; i < titles.size(); ++i) {
    const Locale* locale = languages.GetLocaleByName(titles[i]);
    if (!locale) {
      ReportSheetError(titles[i], "title is not a valid language.");
    } else if (columns.Contains(locale->code)) {
      ReportSheetError(titles[i], "title not unique.");
    } else {
      columns[locale->code] = i;
    }
  }
  return columns;
}

void ReadRow(const Cells& cells, const Columns& columns, LocalizationTable& data) {
  const std::string key(cells.front());
  // The first row of a key wins, across sheets too, since Import passes the same table for each.
  if (data.Contains(key)) return ReportSheetError(key, "key not unique.");
  auto& row = data[key];
  for (const auto& [code, column] : columns) {
    // A row too short for a column gets no entry, so TryGet can fall back to the default language.
    // An empty cell is stored, and is then the text.
    if (column < cells.size()) row[code] = cells[column];
  }
}

}  // namespace

void RawDataStore::Import() {
  Cells paths = Split(importPaths, ',');
  // Drops the empty parts that, say, a trailing comma leaves. With no path left, Data stays as it
  // was.
  std::erase(paths, "");
  if (paths.empty()) return;

  // Built aside, so that a sheet that is missing costs no texts.
  LocalizationTable imported;
  for (const std::string_view path : paths) {
    const std::optional<std::string> sheet = Platform::ReadFile(TheDevice().ReadOnlyFolder() / path);
    if (!sheet) return ReportSheetError(path, "does not exist.");
    DataUtility::Parse(*sheet, '\t', *Vantrel::Config(), imported);
  }
  Data = std::move(imported);
}

void DataUtility::Parse(std::string_view sheet, char separator, const LanguageConfig& languages,
                        LocalizationTable& data) {
  Columns columns;
  for (std::string_view line : Split(sheet, '\n')) {
    // With Windows line ends the last title would otherwise keep its '\r' and match no language.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (Trimmed(line).empty()) continue;
    if (columns.empty()) {
      columns = ReadHeader(Split(line, separator), languages);
    } else {
      ReadRow(Split(line, separator), columns, data);
    }
  }
}

std::optional<std::string> BasicLocalizeHelper::TryGet(const std::string& key) const {
  const auto* row = _dataStore ? _dataStore->Data.Find(key) : nullptr;
  if (!row) return std::nullopt;
  const std::string* text = row->Find(ActiveLanguage());
  if (!text && Vantrel::Config()) text = row->Find(Vantrel::Config()->DefaultLanguageCode);
  return text ? std::optional(*text) : std::nullopt;
}

void LocalizedViewBase::OnEnable() {
  if (!std::exchange(_isInitialized, true)) Initialize();
  Listen(Vantrel::OnLanguageChange(), &LocalizedViewBase::CheckLanguage);
  if (!localizer) return GetLogger(*this).Error("localizer is null.");
  // Catches up with a language change made while the view was disabled.
  CheckLanguage();
}

void LocalizedViewBase::CheckLanguage() {
  OnLanguageChange();
  if (Font* font = Vantrel::SpecialFont()) OnFontChange(*font);
}

void LocalizedView::Set(const std::string& key, Callback callback) {
  if (_subjects.contains(key)) return logger().Warning(key + " already exists.");
  // Localizer() also sets the member that is used right after it.
  const auto subject = std::make_shared<Subject<std::string>>(Localizer() ? localizer->Get(key) : "");
  _subjects[key] = subject;
  if (callback) subject->Subscribe(this, [callback](bool /*init*/, const std::string& text) { callback(text); });
}

void LocalizedView::Remove(const std::string& key) {
  if (!_subjects.erase(key)) logger().Warning(key + " does not exist.");
}

void LocalizedView::Initialize() {
  if (!Localizer()) return;
  for (const auto& entry : _localizedTexts) {
    Set(entry.first, [element = entry.second](const std::string& text) { element->text = text; });
  }
}

void LocalizedView::OnFontChange(Font& font) {
  for (const auto& [key, element] : _localizedTexts) element->font = &font;
}

void LocalizedView::OnLanguageChange() {
  if (!Localizer()) return;
  // A copy, since a subscriber may remove its key.
  for (const auto& [key, subject] : std::map(_subjects)) {
    // A key without a text in the new language keeps the text it had.
    if (std::optional<std::string> text = localizer->TryGet(key)) subject->Set(std::move(*text));
  }
}

ILocalizeHelper* LocalizedView::Localizer() {
  // Only a service that is a helper as well can answer lookups. A null result is not kept, so the
  // next call asks again.
  if (!localizer) localizer = dynamic_cast<ILocalizeHelper*>(Vantrel::Instance()->MainService.get());
  return localizer;
}

Subject<std::string>* LocalizedView::Find(const std::string& key) {
  // Tested first, because operator[] would insert a null subject for an unknown key.
  if (_subjects.contains(key)) return _subjects[key].get();
  logger().Error(key + " does not exist.");
  return nullptr;
}

}  // namespace OrvalleGames::Localization
