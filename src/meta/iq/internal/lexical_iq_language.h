/*
 * Answers which language the lexical IQ works in and builds names from it: keys for the
 * preferences and paths for the data files. Users of the class wait for OnKnown first, as the
 * answer rests on the localization manager.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/assets/addressable_loader.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace tessary::meta {

/// Records, curves and bests are all kept for each game language.
class LexicalIQLanguage {
public:
    const IObservable<framework::LocalizationInitializedInfo>& OnKnown() const { return *localizationReady; }

    // The chosen language may not be one the game can be played in; then the default game language
    // takes its place.
    std::string Code() const {
        const std::string language = localization->GetLanguage();
        return languages->IsGameLanguageAvailable(language) ? language : languages->DefaultGameLanguage();
    }
    std::string PreferenceKey(const std::string& baseKey) const { return baseKey + "_" + Code(); }
    // With language `en`, the folder `data/curves` gives `data/curves/en/en.json`.
    std::string FileIn(const std::string& folder) const { return folder + "/" + Code() + "/" + Code() + ".json"; }

    /// The language's file in that folder of the game's data. A failure is logged.
    template <class Record>
    std::optional<Record> ReadShipped(const std::string& folder) const {
        const auto read =
            levels::TextAsset::Load(*assets, FileIn("data/" + folder)).MapSafe([](const levels::TextAsset& file) {
                return DeserializeJson<Record>(file.Text);
            });
        // The IsErr test is what permits both Unsafe calls here.
        if (!read.IsErr()) return read.UnsafeUnwrap();
        Log::Error("#LexicalIQ# LOCAL EXCEPTION : {}", read.UnsafeGetErr().Message());
        return std::nullopt;
    }

private:
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::IAvailableGameLanguagesService> languages;
    Inject<IAssets> assets;
};

}  // namespace tessary::meta
