/*
 * Compares one field of the statistics, chosen at compile time by a member pointer, with the best
 * stored for the current language. The stored best and the live values run through the same
 * subscriber, which first writes a higher value to the preferences and then publishes it. The
 * aliases at the end pair each field with the value type under which its best is published.
 */
#pragma once

#include <cmath>
#include <string>

#include "meta/iq/internal/lexical_iq_statistics.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {

/// Keeps the highest value that one of the statistics has ever had.
template <class Best, float LexicalIQStatisticsValues::* Score>
class LexicalIQAllTimeBestBaseController final : public LexicalIQValueController<Best> {
public:
    explicit LexicalIQAllTimeBestBaseController(std::string baseKey) : BestLexicalIQBaseKey(std::move(baseKey)) {}

private:
    void InitializeController() override {
        // The stored value is merged in first, so the property starts from the old best and not
        // from a lower live score. Values that are not finite are dropped, since an infinite best
        // could not be beaten.
        language.OnKnown()
            .SelectSwitch([this] { return Merge(LoadAllTimeBestLexicalIQFromPreferences(), CurrentValueStream()); })
            .Where([](float value) { return std::isfinite(value); })
            .Subscribe([this](float value) {
                // The stored best passes through here too; it equals what is stored, so nothing is
                // written for it.
                SaveAllTimeBestLexicalIQIfGreaterThanTheOneStored(value);
                UpdateAllTimeBestLexicalIQIfGreaterThanThePreviousOne(value);
            })
            .AddTo(this->Disposable);
    }

    // Built at each call, so it follows the language in use.
    std::string Key() const { return language.PreferenceKey(BestLexicalIQBaseKey); }

    Observable<float> LoadAllTimeBestLexicalIQFromPreferences() const {
        return PreferenceStore::HasKey(Key()) ? Observable<float>::Return(PreferenceStore::GetFloat(Key()))
                                              : Observable<float>();
    }

    Observable<float> CurrentValueStream() const { return statistics->Select(Score); }

    void SaveAllTimeBestLexicalIQIfGreaterThanTheOneStored(float value) const {
        // Written so that a stored value that is not a number gives way too.
        if (!(value <= PreferenceStore::GetFloat(Key()))) PrefsHelper::SetAndSaveFloat(Key(), value);
    }

    void UpdateAllTimeBestLexicalIQIfGreaterThanThePreviousOne(float value) {
        // The `this->` is needed because the base class depends on Best, and plain names are not
        // looked up there.
        if (!this->HasValue() || value > this->Value().Value) this->property.Set({value});
    }

    const std::string BestLexicalIQBaseKey;

    LexicalIQLanguage language;
    Inject<IReadOnlyReactiveProperty<LexicalIQStatisticsValues>> statistics;
};

using LexicalIQAllTimeBestLexicalIQController =
    LexicalIQAllTimeBestBaseController<AllTimeBestLexicalIQValue, &LexicalIQStatisticsValues::LexicalIQ>;
using LexicalIQAllTimeBestBrainActivityController =
    LexicalIQAllTimeBestBaseController<AllTimeBestBrainActivityValue, &LexicalIQStatisticsValues::ScoreBrainActivity>;
using LexicalIQAllTimeBestLexicalAgilityController =
    LexicalIQAllTimeBestBaseController<AllTimeBestLexicalAgilityValue, &LexicalIQStatisticsValues::ScoreLexicalAgility>;
using LexicalIQAllTimeBestVisualizationController =
    LexicalIQAllTimeBestBaseController<AllTimeBestVisualizationValue, &LexicalIQStatisticsValues::ScoreVisualization>;
using LexicalIQAllTimeBestVocabularyController =
    LexicalIQAllTimeBestBaseController<AllTimeBestVocabularyValue, &LexicalIQStatisticsValues::ScoreVocabulary>;

}  // namespace tessary::meta
