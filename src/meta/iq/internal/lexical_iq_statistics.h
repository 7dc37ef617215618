#pragma once

#include "framework/core/controller.h"
#include "meta/iq/internal/lexical_iq_language.h"
#include "meta/iq/internal/lexical_iq_scoring.h"
#include "platform/time/clock.h"

namespace tessary::meta {

/// A controller that is read as a property, which has no value until it publishes one.
template <class T>
class LexicalIQValueController : public AbstractController, public IReadOnlyReactiveProperty<T> {
public:
    using EmittedStreams = std::tuple<IReadOnlyReactiveProperty<T>>;

    bool HasValue() const override { return property.HasValue(); }
    const T& Value() const override { return property.Value(); }
    rx::Source AsSource() const override { return property.AsSource(); }

protected:
    ReactiveProperty<T> property = ReactiveProperty<T>::WithoutValue();
};

class LexicalIQCurveValueController final : public LexicalIQValueController<LexicalIQCurveValues> {
    void InitializeController() override;

    LexicalIQLanguage language;
};

/// Scores the records on the curves of the language. Without readable curves there are no statistics.
class LexicalIQCurrentIQStatisticsValuesController final : public LexicalIQValueController<LexicalIQStatisticsValues> {
    void InitializeController() override;

    Inject<IClock> clock;
    Inject<IReadOnlyReactiveProperty<LexicalIQCurveValues>> curves;
    Inject<IReadOnlyReactiveProperty<LexicalIQCurrentUserRecordedValuesHistory>> history;
    Inject<IReadOnlyReactiveProperty<LexicalIQCurrentUserRecordedValuesCumulative>> cumulative;
};

struct LexicalIQNextThreshold {
    std::string LocalizationKey;
    float Value = 0;

    /// The first above that score, else the last.
    static LexicalIQNextThreshold Above(float iq);
    bool operator==(const LexicalIQNextThreshold&) const = default;
};

class LexicalIQNextThresholdController final : public LexicalIQValueController<LexicalIQNextThreshold> {
    void InitializeController() override;

    Inject<IReadOnlyReactiveProperty<LexicalIQStatisticsValues>> statistics;
};

}  // namespace tessary::meta
