#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/observable.h"

namespace tessary::framework {

class IAvailableGameLanguagesService {
public:
    virtual ~IAvailableGameLanguagesService() = default;
    virtual const std::vector<std::string>& AvailableGameLanguages() const = 0;
    virtual bool IsGameLanguageAvailable(std::string_view language) const = 0;
    virtual std::string DefaultGameLanguage() const = 0;
};

class ILocalizationHelperService {
public:
    virtual ~ILocalizationHelperService() = default;
    /// The saved language, else the device's, else the default: always a game language.
    virtual std::string GetLanguageFromPlayerPrefOrPhoneSettings() = 0;
    virtual void SaveLanguagePlayerPref(const std::string& lang) = 0;
    /// 0 for an unknown code.
    virtual int GetLanguageId(std::string_view language) const = 0;
    /// "NONE" for an unknown id.
    virtual std::string GetLanguageName(int languageId) const = 0;
};

/// The saved language or the device's is not a game language.
struct DeviceLanguageNotAvailableSignal {
    std::string deviceLanguage;
    bool wasPreviouslyStored = false;
};

/// The language that the player confirmed. The game saves it and starts again from the loading scene.
class IWantToChangeLocalizationStream {
public:
    virtual ~IWantToChangeLocalizationStream() = default;
    virtual Observable<std::string> GetStream() const = 0;
};

namespace LocalizationSavedLangHelper {

bool HasSaveLang();
std::string GetSavedLang();
void SetSavedLang(std::string_view lang);

}  // namespace LocalizationSavedLangHelper
}  // namespace tessary::framework
