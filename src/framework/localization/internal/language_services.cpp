/*
 * Chooses the language that the game starts in, and converts between language codes, ids and
 * device locales. The choice falls from the saved code to the device's locale and then to the
 * default, and the first two must pass the list of game languages. KnownLanguages is a separate
 * table: it gives "tr_TR" an id although the game list lacks it.
 */
#include "framework/localization/internal/language_services.h"

#include <algorithm>
#include <array>

#include "framework/core/collections.h"

namespace tessary::framework {
namespace {
namespace LocalizationConvertHelper {

/// A language's id is its place here, counted from 1.
constexpr std::array<std::string_view, 9> KnownLanguages{"fr_FR", "en_US", "de_DE", "it_IT", "es_ES",
                                                         "pt_BR", "nl_NL", "tr_TR", "da_DK"};

// "de_DE" stands at index 2 and gets 3; an unknown code gets 0. Reordering the table would change
// the ids.
int IdOf(std::string_view language) {
    return FindIndex(KnownLanguages, [&](std::string_view code) { return code == language; }) + 1;
}

// The inverse of `IdOf`: 3 gives "de_DE", while 0 and 10 are outside the table and give "NONE".
std::string CodeOf(int languageId) {
    const bool known = languageId >= 1 && languageId <= std::ssize(KnownLanguages);
    return std::string(known ? KnownLanguages[static_cast<size_t>(languageId - 1)] : "NONE");
}

/// The region is ignored: a phone in "fr_CA" plays in "fr_FR".
std::string CodeOfLocale(std::string_view locale) {
    // "de-AT" is cut to "de", which matches the first two letters of "de_DE". A locale without a
    // separator is compared whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
    return CodeOf(FindIndex(KnownLanguages, [&](std::string_view code) { return code.substr(0, 2) == language; }) + 1);
}

}  // namespace LocalizationConvertHelper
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
    std::string deviceLanguage = LocalizationConvertHelper::CodeOfLocale(device->SystemLocale());
    if (gameLanguages->IsGameLanguageAvailable(deviceLanguage)) return deviceLanguage;
    // Silent when the saved language was already reported above, so one call emits at most one
    // signal.
    if (!hasSaved) Emit(DeviceLanguageNotAvailableSignal{deviceLanguage, false});
    return gameLanguages->DefaultGameLanguage();
}

void LocalizationHelperService::SaveLanguagePlayerPref(const std::string& lang) {
    LocalizationSavedLangHelper::SetSavedLang(lang);
}

int LocalizationHelperService::GetLanguageId(std::string_view language) const {
    return LocalizationConvertHelper::IdOf(language);
}

std::string LocalizationHelperService::GetLanguageName(int languageId) const {
    return LocalizationConvertHelper::CodeOf(languageId);
}

}  // namespace tessary::framework
