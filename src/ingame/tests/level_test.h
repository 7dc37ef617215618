#pragma once

#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "economy/currencies/currencies.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/current_level.h"
#include "ingame/header/level_display.h"
#include "platform/storage/preference_store.h"
#include "platform/text/strings.h"

namespace tessary::ingame {

/// The real game, inside a level.
class LevelTest : public GameTest {
protected:
    LevelTest() { Options.Config["enter_in_game_at_first_launch"] = "false"; }

    void StartAtLevel(int index) {
        Start();
        PrefsHelper::SetAndSaveBool("splashmenu_profile_tutorial_shown_en_US", true);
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
        Until("SplashMenu");
    }

    void RestartAndEnter() {
        Restart();
        Until("SplashMenu");
        Enter();
    }

    /// Acknowledges the tutorials that come up on the way.
    void WaitUntilIdle() {
        ASSERT_TRUE(StepUntil([this] {
            for (const char* prompt : {"Foreground/MessageBox/GotItButton", "TreasureChest/Tooltip/Button"}) {
                if (CanTap(prompt)) Click(prompt);
            }
            return Resolve<gameplay_model::IGameActivityProvider>().IsGameIdle();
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
