/*
 * Publishes the curves of the language, then the statistics scored on them, then the next
 * threshold above the lexical IQ. Each stage subscribes to the one before and passes its result on
 * through its own property. Curves that cannot be read publish nothing, so the later stages get no
 * update from them.
 */
#include "meta/iq/internal/lexical_iq_statistics.h"

#include <algorithm>
#include <array>

namespace tessary::meta {
namespace {

// Must stay in ascending order for the binary search in Above.
constexpr std::array Thresholds{85, 115, 130, 145, 200};
constexpr const char* ThresholdBaseLocalizationKey = "LexicalIQ_Threshold_";

}  // namespace

void LexicalIQCurveValueController::InitializeController() {
    language.OnKnown()
        .Subscribe([this] {
            if (const auto curves = language.ReadShipped<LexicalIQCurveValues>("PlayerProfileCurveReferenceValues"))
                property.Set(*curves);
        })
        .AddTo(Disposable);
}

void LexicalIQCurrentIQStatisticsValuesController::InitializeController() {
    cumulative->Select([](const LexicalIQCurrentUserRecordedValuesCumulative& totals) { return totals.RecordedValue; })
        .CombineLatest(*curves, &ComputeCumulativeLexicalIQ)
        .Subscribe([this](const LexicalIQStatisticsValues& values) {
            // The history is always published before the totals, so it is up to date here.
            property.Set(ComputeTodayValues(history->Value(), clock->Now(), values));
        })
        .AddTo(Disposable);
}

LexicalIQNextThreshold LexicalIQNextThreshold::Above(float iq) {
    // The search is strict: 84.9 leads to 85, but exactly 85 already leads to 115. At 200 nothing
    // is above, so the last threshold is used again.
    const auto above = std::ranges::upper_bound(Thresholds, iq);
    const int threshold = above == Thresholds.end() ? Thresholds.back() : *above;
    return {ThresholdBaseLocalizationKey + std::to_string(threshold), static_cast<float>(threshold)};
}

void LexicalIQNextThresholdController::InitializeController() {
    statistics
        ->Subscribe([this](const LexicalIQStatisticsValues& values) {
            property.Set(LexicalIQNextThreshold::Above(values.LexicalIQ));
        })
        .AddTo(Disposable);
}

}  // namespace tessary::meta
