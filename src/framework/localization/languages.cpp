/*
 * Keeps the chosen language code under one preference key; the code is stored and returned
 * unchecked, so callers compare it with the game languages themselves.
 */
#include "framework/localization/languages.h"

#include "platform/storage/preference_store.h"

namespace tessary::framework::LocalizationSavedLangHelper {

constexpr std::string_view SavedLangKey = "CurrentLang";

bool HasSaveLang() {
    return PreferenceStore::HasKey(SavedLangKey);
}
std::string GetSavedLang() {
    return PreferenceStore::GetString(SavedLangKey);
}
void SetSavedLang(std::string_view lang) {
    PrefsHelper::SetAndSaveString(SavedLangKey, lang);
}

}  // namespace tessary::framework::LocalizationSavedLangHelper
