/*
 * Gives typed access to the parts of the calendar menu and fades the content as one group. Nothing
 * is cached: an accessor looks its child up by path again at each call.
 */
#pragma once

#include "daily/calendar/internal/calendar_exposer.h"
#include "daily/calendar/internal/play_area_exposer.h"
#include "daily/calendar/internal/progress_exposer.h"

namespace tessary::daily {

/// The content of `DailyPuzzleMenu`, which hides and fades as a whole.
class DailyPuzzleMenuExposer : public SceneComponent {
public:
    static constexpr const char* Id = "DailyPuzzleMenu/Content";

    ui::IButton& BackButton() const { return Part<ui::IButton>("BackButton"); }
    DailyPuzzleCalendarExposer& Calendar() const { return Part<DailyPuzzleCalendarExposer>("Calendar"); }
    DailyPlayButtonAreaExposer& PlayArea() const { return Part<DailyPlayButtonAreaExposer>("PlayArea"); }
    DailyPuzzleProgressExposer& ProgressExposer() const { return Part<DailyPuzzleProgressExposer>("Progress"); }

    void SetInteractable(bool interactable) const { Group(*this).SetInteractable(interactable); }

    Task<> FadeTask(bool fadeIn, double duration, const CancellationToken& token) const {
        // The alpha jumps to the start value first, so a fade in begins at 0 whatever was on view
        // before.
        SetAlpha(fadeIn ? 0 : 1);
        return FadeTo(fadeIn ? 1 : 0, duration).Await(token);
    }

private:
    template <class T>
    T& Part(const std::string& name) const {
        return Find("DailyPuzzleMenu/" + name).Component<T>();
    }
};

}  // namespace tessary::daily
