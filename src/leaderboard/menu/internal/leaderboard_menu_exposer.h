#pragma once

#include "leaderboard/internal/countdown.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/timeline.h"
#include "platform/enum_name.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::leaderboard {

enum class LeaderboardMenuState {
    /// The final ranking of a period that has ended.
    ScreenShotEndPeriod = 0,
    UserHasNotPlayedThisPeriod = 1,
    NoActivePeriod = 2,
    RunningPeriod = 3,
    NoActiveSeason = 4,
};

/// The content of the QML `LeaderboardMenu`. Its dates are local time.
class LeaderboardMenuExposer : public SceneComponent {
public:
    static constexpr auto Id = "LeaderboardMenu/Content";

    Text LeaderboardPeriodEndText = Find("periodEndText");
    Text NextLeaderboardPeriodText = Find("nextPeriodText");
    Timeline EnableLeaderboardPlayable = Find("opening");
    Timeline CloseLeaderboardPlayable = Find("closing");

    /// A spinner stands where the list will be until the request ends. Unlike the busy overlay it blocks nothing.
    template <class T>
    Task<T> Loading(Task<T> request) const {
        Set("loading", true);
        const Finally done([this] { Set("loading", false); });
        co_return co_await request;
    }

    void Show(LeaderboardMenuState state) const {
        Log::Info("[Leaderboard Menu State] {}", EnumName(state));
        Set("phase", EnumName(state));
    }

    void Reset() {
        Set("phase", "");
        countdown.Stop();
    }

    void ShowPeriodHasEnded() const {
        LeaderboardPeriodEndText.SetText(localization->Get("Leaderboard_Menu_Screen_Shot_End_Period"));
    }
    void CountDownToEnd(DateTime end) {
        countdown.Start(LeaderboardPeriodEndText, end, "Leaderboard_Menu_Active_Period_End");
    }
    void CountDownToStart(DateTime start) { countdown.Start(NextLeaderboardPeriodText, start); }

private:
    Countdown countdown;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::leaderboard
