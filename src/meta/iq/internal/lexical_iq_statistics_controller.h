/*
 * Declares the controller that keeps the loaded curves to itself and offers the statistics and
 * next threshold as read-only properties. All three start without a value, so readers must be
 * ready to find none until both curves and totals have arrived.
 */
#pragma once

#include "framework/core/controller.h"
#include "meta/iq/internal/lexical_iq_language.h"
#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/engine/services.h"
#include "platform/time/clock.h"

namespace tessary::meta {

/// Scores the records on the curves of the language. Without readable curves there are no statistics.
class LexicalIQStatisticsController final : public AbstractController {
public:
    // Returns a reference to the live member, so it is valid only as long as the controller.
    const IReadOnlyReactiveProperty<LexicalIQStatisticsValues>& Statistics() const { return statistics; }
    const IReadOnlyReactiveProperty<LexicalIQNextThreshold>& NextThreshold() const { return nextThreshold; }

private:
    void InitializeController() override;
    void LoadCurves();
    LexicalIQCurrentUserRecordedValues Today() const;

    ReactiveProperty<LexicalIQCurveValues> curves = ReactiveProperty<LexicalIQCurveValues>::WithoutValue();
    ReactiveProperty<LexicalIQStatisticsValues> statistics = ReactiveProperty<LexicalIQStatisticsValues>::WithoutValue();
    ReactiveProperty<LexicalIQNextThreshold> nextThreshold = ReactiveProperty<LexicalIQNextThreshold>::WithoutValue();

    LexicalIQLanguage language;
    Inject<IAssets> assets;
    Inject<IClock> clock;
    // Read only when the totals or the curves change; a change of the history alone recomputes
    // nothing.
    Inject<IReadOnlyReactiveProperty<LexicalIQCurrentUserRecordedValuesHistory>> history;
    Inject<IReadOnlyReactiveProperty<LexicalIQCurrentUserRecordedValuesCumulative>> cumulative;
};

}  // namespace tessary::meta
