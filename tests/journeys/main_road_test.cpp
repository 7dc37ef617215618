/*
 * Plays long stretches of the game through its visible menus and buttons, and checks what appears
 * at which level. The fixture supplies the common moves: PlayUpTo advances while noting first
 * meetings, Settle clears interruptions away from a button, and GoHome relies on Settle before it
 * taps. The tests then cover the unlocks, the cross promotion, the special levels and the levels
 * past the authored ones.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "driver/game_test.h"
#include "ingame/flow/current_level.h"

namespace tessary {
namespace {

using ::testing::IsSupersetOf;
using ::testing::Pair;

class MainRoad : public GameTest {
protected:
    const levels::ILevelConfiguration& Level() const { return Resolve<ingame::CurrentLevelConfigProvider>().Level(); }

    /// Plays to the start of that level, and answers on which level each menu, popup and button was first met.
    std::map<std::string, int> PlayUpTo(int last) {
        // The cap ends the loop if the game gets stuck: for level 32 it allows 12800 moves, after
        // which the caller's expectations judge what was met.
        constexpr int movesPerLevel = 400;
        std::map<std::string, int> met;
        for (int moves = 0; Level().LevelIndex() < last && moves < last * movesPerLevel; ++moves) {
            // emplace leaves an existing entry alone, so each name keeps the level of its first
            // meeting.
            for (const std::string& name : {Menu(), Popup()}) met.emplace(name, Level().LevelIndex());
            for (const driver::Seen& button : Buttons()) met.emplace(button.Name, Level().LevelIndex());
            Act();
        }
        return met;
    }

    /// Answers whatever comes up until the button has been free for a while.
    void Settle(std::string_view button) {
        const auto isInterrupted = [&] { return !CanTap(button) || !Popup().empty(); };
        // A round begins only if an interruption shows up within the first wait; a quiet wait ends
        // the loop. After 100 rounds it returns without failing, and the caller's tap has to cope.
        for (int moves = 0; moves < 100 && StepUntil(isInterrupted, 4); ++moves) {
            // An interruption gets a short time to pass by itself before Act answers it.
            if (!StepUntil([&] { return !isInterrupted(); }, 2)) Act();
        }
    }

    void GoHome() {
        Settle("InGameMenu/HomeButton");
        Tap("InGameMenu/HomeButton");
        Until("SplashMenu");
    }
};

TEST_F(MainRoad, ANewPlayerMeetsEveryUnlockOnTheWayPastLevelThirty) {
    Start();
    Until("InGameMenu");

    // Each number is the level that was current at the first meeting. Other names may be met too,
    // as the matcher asks only for these.
    EXPECT_THAT(PlayUpTo(32), IsSupersetOf({
                                  Pair("InGame/Bonus/RevealWord", 2),
                                  Pair("DesktopBanner", 2),
                                  Pair("InGame/Bonus/Ads", 4),
                                  Pair("EndGameMenu/StarMultiplierButton", 4),
                                  Pair("RateApplicationAfterEndGameNext", 9),
                                  Pair("DesktopAd", 10),
                                  Pair("EndGameMenu/Missions/Button", 11),
                                  Pair("InGame/BonusButton/TreasureChest", 18),
                                  Pair("QuizMenu", 20),
                                  Pair("EndGameMenu/Leaderboard/Button", 25),
                                  Pair("InGame/HeaderZone/LeaderboardButton", 26),
                              }));

    GoHome();
    const std::pair<const char*, const char*> doors[] = {
        {"SplashMenu/DailyRewardButton", "DailyReward"},     {"SplashMenu/DailyPuzzleButton", "DailyPuzzleMenu"},
        {"SplashMenu/LexicalIQBButton", "LexicalIQProfile"}, {"SplashMenu/LeaderboardImage", "LeaderboardMenu"},
        {"SplashMenu/ProfileButton", "ProfileMenu"},
    };
    for (const auto& [button, screen] : doors) {
        // Coming back from the previous screen may bring up something new, so every door is
        // settled before its tap.
        Settle(button);
        Tap(button);
        Until(screen);
        Wait(2);
        Back();
    }

    // Taken after the doors have been visited, so that anything those visits changed is part of
    // what must survive the restart.
    const Json balances = Look().at("balances");
    Restart();
    Until("SplashMenu");
    // PlayUpTo stopped on reaching level 32 without finishing it, so that is still the level on
    // offer.
    EXPECT_TRUE(Shows("Level 32"));
    EXPECT_EQ(Look().at("balances"), balances);
}

TEST_F(MainRoad, TheCrossPromotionWaitsAtHomeAfterFiftyOneLevels) {
    Start();
    SkipToLevel(51);
    Play(1);
    PlayUpTo(52);
    GoHome();
    // The first visit is taken up by the tutorials of all that has unlocked.
    Settle("SplashMenu/PlayButton");
    Tap("SplashMenu/PlayButton");
    GoHome();
    TapWhenReady("CrossPromoCloseButton");
    Play(1);
    // The promotion used up no level: the one played after closing it is still 52.
    EXPECT_EQ(Level().LevelIndex(), 52);
}

TEST_F(MainRoad, HiddenWordsAndTheRiddleComeInTheirTurn) {
    Start();
    SkipToLevel(193);
    EXPECT_FALSE(Level().LevelConfigData().HiddenWords().empty());
    PlayUpTo(198);
    PlayUntil("Riddle/Zone");
    EXPECT_EQ(Level().LevelIndex(), 198);
    Play(1);
}

TEST_F(MainRoad, TheLevelsGoOnAfterTheLastAuthoredOne) {
    Start();
    SkipToLevel(500);
    Play(3);
    // Three levels from 500 are 500, 501 and 502, and the index stays on the last one played.
    // After the restart, home offers the next, 503.
    EXPECT_EQ(Level().LevelIndex(), 502);

    Restart();
    Until("SplashMenu");
    EXPECT_TRUE(Shows("Level 503"));
}

}  // namespace
}  // namespace tessary
