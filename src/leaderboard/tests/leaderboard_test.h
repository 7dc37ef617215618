#pragma once

#include <gmock/gmock.h>

#include "economy/testing/economy_test.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard/profile/profile.h"
#include "levels/config/default_config_keys.h"
#include "services/local_services.h"

namespace tessary::leaderboard {

using economy::CurrencyType;
using services::Fault;
using services::Schedule;

/// The real game on Monday 1 March 2027, for a player who may compete and has a name.
class LeaderboardTest : public economy::EconomyTest {
protected:
    static constexpr auto HomeButton = "SplashMenu/LeaderboardImage";
    static constexpr auto OwnRow = "LeaderboardMenu/OwnRow";
    static constexpr auto GotIt = "Foreground/MessageBox/GotItButton";
    static constexpr int Season = 3910;
    static constexpr int WinningScore = 100'000;
    inline static const DateTime EndOfFirstPeriod{2027, 3, 5};

    LeaderboardTest() {
        UnlockAt(0);
        Options.Config["daily_bonus_available"] = "false";
        Options.Settings["ads.enabled"] = "off";
    }

    void UnlockAt(int levels) {
        Options.Config[levels::DefaultConfigKeys::GameServiceLeaderboardUnlockMinLevelCompleted] =
            std::to_string(levels);
    }

    void Launch() {
        EconomyTest::Launch();
        Resolve<IProfileSetNameThenWelcomePackTutorialService>().SetTutorialAlreadyShown();
        Wait(1);
    }

    void Score(int stars) {
        Book(CurrencyType::Stars, stars, economy::CurrencyUpdateReason::EndGameStars);
        Wait(1);
    }

    /// Ends the first period in first place, which pays 150 coins and 100 prestige points.
    void WinPeriod() {
        Score(WinningScore);
        SetClock(EndOfFirstPeriod.AddHours(1));
    }

    void OpenMenu() {
        TapWhenReady(HomeButton);
        Until("LeaderboardMenu");
    }

    void LeaveMenu() {
        Wait(0.5);
        TapWhenReady("LeaderboardMenu/QuitButton");
        Until("SplashMenu");
        Wait(1);
    }

    void DismissErrorPopup() {
        Until("LeaderboardError");
        TapWhenReady("Popup/NextButton");
        Until("SplashMenu");
        Wait(1);
    }

    std::string UserId() {
        const auto id = Resolve<leaderboard_bundle::IClientBundleUserService>().SafeGetUserIdAsync({});
        StepUntil([&] { return id.IsCompleted(); });
        return id.Result().UnsafeUnwrap();
    }

    void AnswerOk(const std::string& path, const std::string& result) {
        Services().AnswerOnce(path, R"({"s":1,"r":)" + result + "}");
    }

    Node PrestigeBar() const { return Item("LeaderboardMenu/LeaderboardSeasonPrestigePoint"); }
};

/// From a screen that waits for the backend, the back key leads home at once, and nothing comes up for that long.
inline void ExpectBackLeadsHomeAndNothingFollows(driver::Driver& game, double quiet) {
    game.Back();
    EXPECT_TRUE(game.StepUntil([&game] { return game.Menu() == "SplashMenu"; }, 0.5));
    game.Wait(quiet);
    EXPECT_EQ(game.Popup(), "");
}

}  // namespace tessary::leaderboard
