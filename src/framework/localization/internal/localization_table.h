/*
 * Declares the in-memory text table behind ILocalizationManager. LoadFromString fills its state:
 * language code, culture and texts. Until then lookups find nothing and the culture is that of
 * "en_US".
 */
#pragma once

#include <map>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "platform/container/inject.h"
#include "platform/text/csv.h"

namespace tessary::framework {

// The using declarations bring back the base overloads of both lookups, which the overrides of the
// same name would otherwise hide.
class LocalizationManager final : public ILocalizationManager {
public:
    using ILocalizationManager::Get;
    using ILocalizationManager::GetWithOrWithoutSuffix;

    std::string GetLanguage() const override { return currentLang; }
    std::string DefaultLang() const override { return gameLanguages->DefaultGameLanguage(); }
    std::vector<std::string> OtherLanguages() const override;
    // A reference kept across a language change still names the former culture, so ask again after
    // a load.
    const Culture& GetCultureInfo() const override { return *currentCultureInfo; }

    /// Throws when the table is damaged or has a column neither for the language nor for the default one.
    void LoadFromString(const std::string& lang, std::string_view str) override;
    void ResetTrad() override { trad.clear(); }
    void SetVersion(std::string version) override { currentVersion = std::move(version); }

    bool HasKey(std::string_view key) const override { return trad.contains(key); }
    std::string Get(std::string_view key, std::string_view fallbackText) const override;
    std::string GetWithOrWithoutSuffix(std::string_view key, std::string_view suffix,
                                       std::string_view fallback) const override;

    // Refers to the live map, which the next load or `ResetTrad` empties.
    const std::map<std::string, std::string, std::less<>>& AllTexts() const { return trad; }

private:
    void SetLanguage(const std::string& lang);
    size_t ChooseColumn(const CsvRow& header);

    Inject<ILocalizationHelperService> helper;
    Inject<IAvailableGameLanguagesService> gameLanguages;
    std::string currentLang;
    std::string currentVersion;
    // Set from the start, so that numbers and dates can be formatted before a table is loaded.
    const Culture* currentCultureInfo = Culture::Find("en_US");
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> trad;
};

}  // namespace tessary::framework
