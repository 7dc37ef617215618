/*
 * Declares the list of playable languages and the helper that picks, saves and numbers them. The
 * helper checks its candidates against the list and takes its last resort from there.
 */
#pragma once

#include "framework/localization/languages.h"
#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/reactive/subject.h"

namespace tessary::framework {

class AvailableGameLanguagesService final : public IAvailableGameLanguagesService {
public:
    const std::vector<std::string>& AvailableGameLanguages() const override { return languages; }
    bool IsGameLanguageAvailable(std::string_view language) const override;
    // Must stay one of `languages`: the helper returns it unchecked, and LocalizationManager falls
    // back to it.
    std::string DefaultGameLanguage() const override { return "en_US"; }

private:
    // Compared as whole codes, region included, so "fr_CA" is not available until it has been
    // converted to "fr_FR".
    std::vector<std::string> languages{"en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "da_DK", "nl_NL"};
};

class LocalizationHelperService final : public ILocalizationHelperService,
                                        public Emits<DeviceLanguageNotAvailableSignal> {
public:
    std::string GetLanguageFromPlayerPrefOrPhoneSettings() override;
    void SaveLanguagePlayerPref(const std::string& lang) override;
    int GetLanguageId(std::string_view language) const override;
    std::string GetLanguageName(int languageId) const override;

private:
    Inject<IAvailableGameLanguagesService> gameLanguages;
    Inject<IDevice> device;
};

}  // namespace tessary::framework
