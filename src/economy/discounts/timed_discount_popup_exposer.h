#pragma once

#include "economy/discounts/timed_discounts.h"
#include "framework/localization/localization_manager.h"
#include "platform/engine/scene_component.h"

namespace tessary::economy {

/// A `TimedDiscountCard`. Whoever shows it listens to its button.
class TimedDiscountPopupExposer : public SceneComponent {
public:
    void SetTimedDiscount(const TimedDiscount& timedDiscount) const;

    /// The node of its `IButton`.
    Node Button = Find("button");

private:
    Inject<ITimedDiscountLocalizationService> texts;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::economy
