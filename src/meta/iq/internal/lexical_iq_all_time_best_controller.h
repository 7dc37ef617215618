/*
 * Follows one value of the current statistics and raises a best whenever it is beaten, both in the
 * preferences and in the published property. When the language is known, the stored best and the
 * live values are merged into one stream that ends in Raise, so both take the same path.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "framework/core/controller.h"
#include "meta/iq/internal/lexical_iq_language.h"
#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {

/// Keeps the highest value that a sub-score, or with none named the lexical IQ itself, has ever had.
template <class Best>
class LexicalIQAllTimeBestController final : public AbstractController {
public:
    LexicalIQAllTimeBestController(std::string baseKey, std::optional<LexicalIQType> subScore)
        : baseKey(std::move(baseKey)), subScore(subScore) {}

    const IReadOnlyReactiveProperty<Best>& AllTimeBest() const { return best; }

private:
    void InitializeController() override {
        // Switching drops the earlier streams when the signal comes again, so there is one live
        // subscription to the statistics at a time.
        language.OnKnown()
            .SelectSwitch([this] { return Merge(Stored(), Current()); })
            .Where([](float value) { return std::isfinite(value); })
            .Subscribe([this](float value) { Raise(value); })
            .AddTo(Disposable);
    }

    Observable<float> Stored() const {
        const std::string key = language.PreferenceKey(baseKey);
        return PreferenceStore::HasKey(key) ? Observable<float>::Return(PreferenceStore::GetFloat(key)) : Observable<float>();
    }

    Observable<float> Current() const {
        return statistics->Select([this](const LexicalIQStatisticsValues& values) {
            return subScore ? values.Of(*subScore).Score : values.LexicalIQ;
        });
    }

    void Raise(float value) {
        const std::string key = language.PreferenceKey(baseKey);
        if (value > PreferenceStore::GetFloat(key)) PrefsHelper::SetAndSaveFloat(key, value);
        // The first value is published even when it is 0 or less; after that just a higher one is.
        // A stored 80 followed by a live 72 leaves 80 in place.
        if (!best.HasValue() || value > best.Value().Value) best.Set({value});
    }

    const std::string baseKey;
    const std::optional<LexicalIQType> subScore;
    ReactiveProperty<Best> best = ReactiveProperty<Best>::WithoutValue();

    LexicalIQLanguage language;
    Inject<IReadOnlyReactiveProperty<LexicalIQStatisticsValues>> statistics;
};

}  // namespace tessary::meta
