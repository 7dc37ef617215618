/*
 * Loads the scoring curves once the language is known, and combines them with the lifetime totals
 * into statistics and the next threshold. A new set of curves or new totals starts a fresh
 * computation, which also sums the records of today.
 */
#include "meta/iq/internal/lexical_iq_statistics_controller.h"

#include "levels/assets/addressable_loader.h"
#include "platform/log.h"

namespace tessary::meta {

void LexicalIQStatisticsController::InitializeController() {
    language.OnKnown().Subscribe([this] { LoadCurves(); }).AddTo(Disposable);

    // The history is always published before the totals, so it is up to date here.
    cumulative
        ->CombineLatest(curves,
                        [this](const LexicalIQCurrentUserRecordedValuesCumulative& totals, const LexicalIQCurveValues& curveValues) {
                            return ComputeStatistics(totals.RecordedValue, Today(), curveValues);
                        })
        .Subscribe([this](const LexicalIQStatisticsValues& values) {
            // The statistics go first, so nextThreshold still holds its earlier value while they
            // are being set.
            statistics.Set(values);
            nextThreshold.Set(ComputeNextThreshold(values.LexicalIQ));
        })
        .AddTo(Disposable);
}

void LexicalIQStatisticsController::LoadCurves() {
    const auto read = levels::TextAsset::Load(*assets, language.FileIn("data/PlayerProfileCurveReferenceValues"))
                          .MapSafe([](const levels::TextAsset& file) { return DeserializeJson<LexicalIQCurveValues>(file.Text); });
    // On a failed read curves keeps what it had, and no new computation starts.
    if (read.IsErr()) return Log::Error("#LexicalIQ# LOCAL EXCEPTION : {}", read.UnsafeGetErr().Message());
    curves.Set(read.UnsafeUnwrap());
}

LexicalIQCurrentUserRecordedValues LexicalIQStatisticsController::Today() const {
    LexicalIQCurrentUserRecordedValues today;
    for (const auto& day : history->Value().RecordedValues) {
        // Exactly zero days: older records and those dated in the future are left out. With no
        // match, today stays all zeros.
        if (DaysSince(day, clock->Now()) == 0) Accumulate(today, day);
    }
    return today;
}

}  // namespace tessary::meta
