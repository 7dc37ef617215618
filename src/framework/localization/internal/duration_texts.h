/*
 * Declares the duration formatter, which takes its unit letters from the localization table and,
 * for dates, the present time from an injected clock.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_timer_service.h"
#include "platform/container/inject.h"
#include "platform/time/clock.h"

namespace tessary::framework {

class LocalizationTimerService final : public ILocalizationTimerService {
public:
    std::string GetTimer(TimeSpan timeSpan, bool useLetters, bool forceTwoDigits, int minimumNumberOfData,
                         int maximumNumberOfData) const override;
    std::string GetTimer(DateTime dateTime, bool useLetters, bool forceTwoDigits, int minimumNumberOfData,
                         int maximumNumberOfData) const override;

private:
    Inject<ILocalizationManager> localization;
    // Needed by the date overload alone; the other works from its arguments and the text table.
    Inject<IClock> clock;
};

}  // namespace tessary::framework
