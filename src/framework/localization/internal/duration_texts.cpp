/*
 * Writes a duration, or the time left until a date, as a text of day, hour, minute and second
 * parts. The date overload subtracts the clock's present time and passes the rest to the duration
 * overload, which walks the units from the largest down.
 */
#include "framework/localization/internal/duration_texts.h"

#include "platform/log.h"

namespace tessary::framework {

std::string LocalizationTimerService::GetTimer(TimeSpan timeSpan, bool useLetters, bool forceTwoDigits,
                                               int minimumNumberOfData, int maximumNumberOfData) const {
    if (maximumNumberOfData < minimumNumberOfData) {
        Log::Warning("minimumNumberOfData > maximumNumberOfData !!");
        return "INVALID TIMER FORMAT";
    }
    const struct {
        int placeFromSeconds;
        int value;
        std::string_view key;
        std::string_view fallback;
    } units[] = {
        {4, timeSpan.Days(), "Timer_Day_Letter", "*{0}d*"},
        {3, timeSpan.Hours(), "Timer_Hour_Letter", "*{0}h*"},
        {2, timeSpan.Minutes(), "Timer_Minute_Letter", "*{0}m*"},
        {1, timeSpan.Seconds(), "Timer_Second_Letter", "*{0}s*"},
    };

    std::string text;
    int shown = 0;
    for (const auto& unit : units) {
        // Leading empty units are dropped unless the minimum reaches their place; after the first
        // shown unit, zeros stay. For 0d 1h 5m 9s with minimum 1 and maximum 2, days are skipped,
        // hours and minutes shown, and seconds end the loop.
        if (shown == 0 && unit.value <= 0 && minimumNumberOfData < unit.placeFromSeconds) continue;
        // Days, the first entry, are exempt from the maximum.
        if (shown++ >= maximumNumberOfData && &unit != units) break;
        const std::string number = Format(forceTwoDigits ? "{0:00}" : "{0}", unit.value);
        text += useLetters ? localization->Get(unit.key, unit.fallback, number) : number;
    }
    return text;
}

std::string LocalizationTimerService::GetTimer(DateTime dateTime, bool useLetters, bool forceTwoDigits,
                                               int minimumNumberOfData, int maximumNumberOfData) const {
    return GetTimer(dateTime - clock->Now(), useLetters, forceTwoDigits, minimumNumberOfData, maximumNumberOfData);
}

}  // namespace tessary::framework
