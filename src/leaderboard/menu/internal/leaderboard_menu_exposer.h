#pragma once

#include "leaderboard/internal/countdown.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/timeline.h"
#include "platform/enum_name.h"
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

    Timeline EnableLeaderboardPlayable = Find("opening");
    Timeline CloseLeaderboardPlayable = Find("closing");

    void Show(LeaderboardMenuState state) const {
        Log::Info("[Leaderboard Menu State] {}", EnumName(state));
        Set("phase", EnumName(state));
    }

    void Reset() {
        Set("phase", "");
        countdown.Stop();
    }

    void SetScreenShotEndPeriod() const {
        leaderboardPeriodEndText.SetText(localization->Get("Leaderboard_Menu_Screen_Shot_End_Period"));
    }
    void CountDownToEnd(DateTime end) { countdown.Start(leaderboardPeriodEndText, end, "Leaderboard_Menu_Active_Period_End"); }
    void CountDownToStart(DateTime start) { countdown.Start(nextLeaderboardPeriodText, start); }

private:
    Countdown countdown;
    Text leaderboardPeriodEndText = Find("periodEndText");
    Text nextLeaderboardPeriodText = Find("nextPeriodText");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::leaderboard
