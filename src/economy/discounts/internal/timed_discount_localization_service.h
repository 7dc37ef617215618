/*
 * Declares the service that writes a discount's popup texts from configured values and the
 * duration in minutes.
 */
#pragma once

#include "economy/discounts/timed_discounts.h"
#include "framework/localization/localization_manager.h"
#include "levels/config/config_values.h"
#include "platform/container/inject.h"

namespace tessary::economy {

class TimedDiscountLocalizationService final : public ITimedDiscountLocalizationService {
public:
    // Hides the interface's overload that takes a TimedDiscount, so call that one through
    // ITimedDiscountLocalizationService.
    TimedDiscountTexts GetLocalizationText(TimedDiscountType type, int duration) const override;

private:
    Inject<framework::ILocalizationManager> localization;
    Inject<levels::IConfigValuesService> config;
};

}  // namespace tessary::economy
