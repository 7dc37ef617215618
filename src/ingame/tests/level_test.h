#pragma once

#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "economy/currencies/currencies.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "ingame/header/level_display.h"
#include "platform/text/strings.h"

namespace tessary::ingame {

/// The real game, inside a level.
class LevelTest : public GameTest {
protected:
    LevelTest() {
        Options.Config["enter_in_game_at_first_launch"] = "false";
        // The video button brings a tutorial of its own, at a moment of its own.
        Options.Config["ad_video_service_in_game_level_min"] = "9999";
        // A mission would interrupt the level to pay its steps.
        Options.Config["mission_availability_min_level"] = "9999";
    }

    void StartAtLevel(int index) {
        Start();
        SkipToLevel(index);
        WaitUntilIdle();
    }

    /// From the home menu, past whatever it has to say.
    void OpenLevel() {
        PlayUntil("InGameMenu");
        Until("InGameMenu");
    }

    void Enter() {
        OpenLevel();
        WaitUntilIdle();
    }

    void LeaveByHomeButton() {
        Click("InGameMenu/HomeButton");
        PlayUntil("SplashMenu/PlayButton");
        Until("SplashMenu");
    }

    void RestartAndEnter() {
        Restart();
        Until("SplashMenu");
        Enter();
    }

    /// Acknowledges the tutorials that come up on the way.
    void WaitUntilIdle() {
        // Some tutorials wait for the first idle frame, so one is not enough.
        int idleFrames = 0;
        ASSERT_TRUE(StepUntil([&] {
            for (const char* prompt : {"Foreground/MessageBox/GotItButton", "TreasureChest/Tooltip/Button"}) {
                if (CanTap(prompt)) Click(prompt);
            }
            idleFrames = Resolve<gameplay_model::IGameActivityProvider>().IsGameIdle() ? idleFrames + 1 : 0;
            return idleFrames > 10;
        }));
    }

    /// Taps, and waits for the button to report the click.
    void Click(std::string_view id) {
        TapWhenReady(id);
        Wait(0.25);
    }

    const levels::LevelConfigData& Level() const {
        return Resolve<CurrentLevelConfigProvider>().Level().LevelConfigData();
    }

    void Find(int wordIndex) {
        Trace(ToUtf8(Level().Words.at(wordIndex).Word));
        WaitUntilIdle();
    }

    int Stars() const { return Resolve<IStarsWonController>().TotalStarCount(); }

    int Balance(economy::CurrencyType currency) const {
        return Resolve<economy::ICurrenciesCurrentValueController>().Balance(currency);
    }

    void SetBalance(economy::CurrencyType currency, int amount) {
        Resolve<economy::ICurrenciesBalanceController>().TryTransaction(
            currency, economy::CurrencyUpdateReason::DebugConsole, amount - Balance(currency));
    }

    static std::string LevelFile() { return PersistentDataPath("userCurrentLevelSaveData-en_US.json"); }
    static std::string GameplayFile() { return PersistentDataPath("userCurrentLevelGameplaySaveData-en_US.json"); }
};

}  // namespace tessary::ingame
