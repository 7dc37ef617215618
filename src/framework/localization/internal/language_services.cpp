#include "framework/localization/internal/language_services.h"

#include <algorithm>
#include <array>

#include "framework/core/collections.h"

namespace tessary::framework {
namespace {

constexpr std::string_view NoLanguage = "NONE";

/// A language's id is its place here, counted from 1.
constexpr std::array<std::string_view, 9> KnownLanguages{"fr_FR", "en_US", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "tr_TR", "da_DK"};

/// The region is ignored: a phone in "fr_CA" plays in "fr_FR".
int LanguageIdOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
    return FindIndex(KnownLanguages, [&](std::string_view code) { return code.substr(0, 2) == language; }) + 1;
}

}  // namespace

bool AvailableGameLanguagesService::IsGameLanguageAvailable(std::string_view language) const {
    return std::ranges::find(languages, language) != languages.end();
}

std::string LocalizationHelperService::GetLanguageFromPlayerPrefOrPhoneSettings() {
    const bool hasSaved = LocalizationSavedLangHelper::HasSaveLang();
    if (hasSaved) {
        std::string saved = LocalizationSavedLangHelper::GetSavedLang();
        if (gameLanguages->IsGameLanguageAvailable(saved)) return saved;
        Emit(DeviceLanguageNotAvailableSignal{saved, true});
    }
    std::string deviceLanguage = GetLanguageName(LanguageIdOfLocale(device->SystemLocale()));
    if (gameLanguages->IsGameLanguageAvailable(deviceLanguage)) return deviceLanguage;
    if (!hasSaved) Emit(DeviceLanguageNotAvailableSignal{deviceLanguage, false});
    return gameLanguages->DefaultGameLanguage();
}

void LocalizationHelperService::SaveLanguagePlayerPref(const std::string& lang) {
    LocalizationSavedLangHelper::SetSavedLang(lang);
}

int LocalizationHelperService::GetLanguageId(std::string_view language) const {
    return FindIndex(KnownLanguages, [&](std::string_view code) { return code == language; }) + 1;
}

std::string LocalizationHelperService::GetLanguageName(int languageId) const {
    const bool known = languageId >= 1 && languageId <= std::ssize(KnownLanguages);
    return std::string(known ? KnownLanguages[static_cast<size_t>(languageId - 1)] : NoLanguage);
}

}  // namespace tessary::framework
