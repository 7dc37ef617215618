/*
 * Keeps the texts of one language in memory, taken from a CSV table whose header names the
 * languages and whose first column holds the keys. LoadFromString clears the old texts, sets the
 * language, picks its column and stores that column row by row; the lookups then read the map. The
 * language code and the culture change together in `SetLanguage`.
 */
#include "framework/localization/internal/localization_table.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"

namespace tessary::framework {
namespace {

constexpr std::string_view MissingKeyMessage = "Key \"{0}\" not found in trad dictionary - {1}";

}  // namespace

std::vector<std::string> LocalizationManager::OtherLanguages() const {
    std::vector<std::string> others = gameLanguages->AvailableGameLanguages();
    // Works on a copy of the service's list. Before a load `currentLang` is empty, so nothing is
    // removed.
    std::erase(others, currentLang);
    return others;
}

void LocalizationManager::SetLanguage(const std::string& lang) {
    currentLang = gameLanguages->IsGameLanguageAvailable(lang) ? lang : DefaultLang();
    currentCultureInfo = Culture::Find(currentLang);
    if (!currentCultureInfo) {
        Log::Exception("Culture info not found for language: {0}. Defaulting to en-US", currentLang);
        // The pointer must not stay null, since GetCultureInfo dereferences it.
        currentCultureInfo = Culture::Find("en_US");
    }
    helper->SaveLanguagePlayerPref(lang);
}

// Expects `SetLanguage` to have run. With the header "key,en_US,fr_FR" and the language "fr_FR" it
// returns 2.
size_t LocalizationManager::ChooseColumn(const CsvRow& header) {
    auto column = std::ranges::find(header, currentLang);
    if (column == header.end()) {
        Log::Error("Impossible to find lang {0} in localization file !, switch to {1}", currentLang, DefaultLang());
        column = std::ranges::find(header, DefaultLang());
        // Checked before switching: an unreadable table must not cost the player the language that the saves are in.
        if (column == header.end())
            throw std::runtime_error("Impossible to load localization ! No viable language found !");
        // Brings the code, the culture and the saved preference in line with the column that is
        // really used.
        SetLanguage(DefaultLang());
    }
    return static_cast<size_t>(column - header.begin());
}

void LocalizationManager::LoadFromString(const std::string& lang, std::string_view str) {
    // Cleared first, so a load that throws leaves the map empty or partly filled, never mixed with
    // the former language.
    ResetTrad();
    SetLanguage(lang);
    std::vector<CsvRow> rows = ParseCsv(str);
    // Gives `front` and `subspan(1)` a row to work on; the empty header then makes `ChooseColumn`
    // throw.
    if (rows.empty()) rows.emplace_back();
    const CsvRow& header = rows.front();
    const size_t column = ChooseColumn(header);
    for (CsvRow& row : std::span(rows).subspan(1)) {
        // Equal lengths keep `row[column]` in range, as the column was found in the header.
        if (row.size() != header.size()) {
            throw std::runtime_error(
                Format("The row \"{0}\" has {1} cells instead of {2}", row[0], row.size(), header.size()));
        }
        // try_emplace leaves the first text in place when the key exists.
        if (!trad.try_emplace(row[0], std::move(row[column])).second) {
            Log::Error("Localization error: Key \"{0}\" is duplicated, discard second entry !", row[0]);
        }
    }
}

std::string LocalizationManager::Get(std::string_view key, std::string_view fallbackText) const {
    if (const auto found = trad.find(key); found != trad.end()) return found->second;
    Log::Error(MissingKeyMessage, key, currentVersion);
    return std::string(fallbackText.empty() ? key : fallbackText);
}

std::string LocalizationManager::GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix,
                                                        std::string_view fallback) const {
    const std::string suffixed = std::string(key).append("_").append(suffix);
    // For "Title" and "hard" it tries "Title_hard", then "Title". The warning comes when neither
    // exists, and without a fallback the suffixed key is returned.
    for (const std::string_view candidate : {std::string_view(suffixed), key}) {
        if (const auto found = trad.find(candidate); found != trad.end()) return found->second;
    }
    Log::Warning(MissingKeyMessage, suffixed, currentVersion);
    return fallback.empty() ? suffixed : std::string(fallback);
}

}  // namespace tessary::framework
