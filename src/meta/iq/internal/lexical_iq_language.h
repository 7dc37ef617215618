#pragma once

#include <string>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "platform/container/inject.h"

namespace tessary::meta {

/// Records, curves and bests are all kept for each game language.
class LexicalIQLanguage {
public:
    const IObservable<framework::LocalizationInitializedInfo>& OnKnown() const { return *localizationReady; }

    std::string Code() const {
        const std::string language = localization->GetLanguage();
        return languages->IsGameLanguageAvailable(language) ? language : languages->DefaultGameLanguage();
    }
    std::string PreferenceKey(const std::string& baseKey) const { return baseKey + "_" + Code(); }
    std::string FileIn(const std::string& folder) const { return folder + "/" + Code() + "/" + Code() + ".json"; }

private:
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::IAvailableGameLanguagesService> languages;
};

}  // namespace tessary::meta
