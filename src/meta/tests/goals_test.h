#pragma once

#include <gmock/gmock.h>

#include <map>

#include "app/game.h"
#include "debug/cheats/cheat_streams.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "ingame/tests/level_test.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/missions/missions_progression.h"

namespace tessary::meta {

/// The real game, with missions from the first level on, and with any of its content files replaced by the test's.
class GoalsTest : public ingame::LevelTest {
protected:
    using Currency = economy::CurrencyType;

    GoalsTest() {
        Options.Config["mission_availability_min_level"] = "1";
        Options.Config["daily_bonus_available"] = "false";
    }

    /// Launches the game, anew if it runs, up to the home menu.
    void Launch() {
        Engine::Options game = app::DescribeGame();
        game.Scenes.back().Install = [this](Container& container) {
            container.Install<app::MainSceneInstaller>();
            container.BindSubject<gameplay_model::WordPlayedSignal>();
            assets.Shipped = &container.Resolve<IAssets>();
            container.BindInstance<IAssets>(assets);
        };
        Start(std::move(game));
        Until("SplashMenu");
        // The first level is a tutorial.
        if (!std::exchange(launched, true))
            Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(1);
    }

    /// The first of the month is a Monday.
    static DateTime March(int day, int hour = 10) { return {2027, 3, day, hour}; }

    void ReplaceAsset(const std::string& key, std::string text) { assets.Replaced[key] = std::move(text); }

    MissionsV2ProgressionController& Missions() const { return Resolve<MissionsV2ProgressionController>(); }
    MissionPtr Mission() const { return Missions().RunningMission().Value(); }
    AchievementsController& Achievements() const { return Resolve<AchievementsController>(); }

    void OpenRewardsPopup() {
        Wait(1);
        WaitUntilIdle();
        Click("InGameMenu/RewardsButton");
        Until("InGameRewards");
        Wait(1);
    }

private:
    struct PatchedAssets final : IAssets {
        std::optional<std::string> Read(std::string_view key) const override {
            const auto file = Replaced.find(key);
            return file == Replaced.end() ? Shipped->Read(key) : file->second;
        }
        bool HasPicture(std::string_view key) const override { return Shipped->HasPicture(key); }

        const IAssets* Shipped = nullptr;
        std::map<std::string, std::string, std::less<>> Replaced;
    } assets;
    bool launched = false;
};

}  // namespace tessary::meta
