/*
 * Keeps a list of countdown labels and rewrites them from the clock, on a timer and also right
 * after a label is added. UpdateTexts makes the pass: TimeText formats the time left, an optional
 * sentence is put around it, and countdowns at zero leave the list before their end is announced.
 */
#include "framework/localization/remaining_time_text_controller.h"

#include <algorithm>
#include <stdexcept>

namespace tessary::framework {

void RemainingTimeTextController::InitializeController() {
    Interval(1).Subscribe([this] { UpdateTexts(); }).AddTo(Disposable);
}

// With an end date already past, the label gets zeros and the end is emitted inside this call,
// before the caller has the returned entity.
RemainingTimeTextEntity RemainingTimeTextController::ManageText(const Text& textfield, DateTime endDateTime,
                                                                std::string localizationKey,
                                                                RemainingTimeTextFormat format) {
    RemainingTimeTextEntity entity{textfield, endDateTime, std::move(localizationKey), format};
    // Keeps one countdown per label; two would overwrite each other's text in each pass.
    std::erase_if(managedTexts, [&](const RemainingTimeTextEntity& managed) { return managed.Textfield == textfield; });
    managedTexts.push_back(entity);
    UpdateTexts();
    return entity;
}

// Compares all the fields, so an old entity does not stop a different countdown that has since
// taken over its label.
void RemainingTimeTextController::StopManagingText(const RemainingTimeTextEntity& entity) {
    std::erase(managedTexts, entity);
}

void RemainingTimeTextController::UpdateTexts() {
    std::vector<RemainingTimeTextEntity> ended;
    for (const RemainingTimeTextEntity& entity : managedTexts) {
        // Clamped and rounded, so a passed date or a tiny remainder equals zero exactly in the
        // test below.
        const TimeSpan time = std::max(entity.EndDate - clock->Now(), TimeSpan::Zero()).RoundedToMilliseconds();
        const std::string text = TimeText(time, entity.Format);
        entity.Textfield.SetText(entity.LocalizationKey.empty() ? text
                                                                : localization->Get(entity.LocalizationKey, "", text));
        if (time == TimeSpan::Zero()) ended.push_back(entity);
    }
    // Announced after the pass, because a listener usually starts the next countdown on the same label.
    for (const RemainingTimeTextEntity& entity : ended) StopManagingText(entity);
    // The ended ones are all off the list by now, so a listener that calls ManageText, and with it
    // UpdateTexts, does not have them announced twice.
    for (const RemainingTimeTextEntity& entity : ended) Emit(RemainingTimeEntityEnd{entity});
}

std::string RemainingTimeTextController::TimeText(TimeSpan time, RemainingTimeTextFormat format) const {
    using enum RemainingTimeTextFormat;
    const auto twoUnits = [this](std::string_view key, std::string_view fallback, int larger, int smaller) {
        return localization->Get(key, fallback, Format("{0:00}", larger), Format("{0:00}", smaller));
    };
    switch (format) {
        case Dynamic:
            // Recurses once, with a concrete format: 45 seconds has no days and no hours, so
            // MinutesAndSeconds gives "00" and "45".
            return TimeText(time, time.Days() > 0    ? DaysAndHours
                                  : time.Hours() > 0 ? HoursAndMinutes
                                                     : MinutesAndSeconds);
        case DaysAndHours: return twoUnits("Date_Days_And_Hours", "*{0}j {1}h*", time.Days(), time.Hours());
        case HoursAndMinutes: return twoUnits("Date_Hours_And_Minutes", "*{0}h {1}m*", time.Hours(), time.Minutes());
        case MinutesAndSeconds:
            return twoUnits("Date_Minutes_And_Seconds", "*{0}m {1}s*", time.Minutes(), time.Seconds());
        case DigitalTimer: return Format("{0:00}:{1:00}", time.Minutes(), time.Seconds());
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("format");
}

}  // namespace tessary::framework
