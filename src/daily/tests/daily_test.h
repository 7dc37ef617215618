/*
 * Holds the shared fixture for tests of the daily features. Its constructor fills Options before
 * the game is started, so a derived fixture or a test can still replace or erase a value until it
 * starts the game. The helpers then read balances, visible texts and logged errors from the
 * running game.
 */
#pragma once

#include <algorithm>

#include "ads/desktop/desktop_ad_sdk.h"
#include "economy/currencies/currencies.h"
#include "menus/tests/menus_game_test.h"
#include "platform/storage/preference_store.h"

namespace tessary::daily {

/// The real game on Wednesday 19 May 2027, with the calendar unlocked and videos from the start.
class DailyTest : public menus::MenusGameTest {
protected:
    DailyTest() {
        Options.Now = DateTime(2027, 5, 19, 10);
        Options.Config["daily_puzzle_min_level"] = "0";
        Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    }

    int Balance(economy::CurrencyType type) const {
        return Resolve<economy::ICurrenciesCurrentValueController>().Balance(type);
    }
    int Coins() const { return Balance(economy::CurrencyType::Coins); }

    bool ShowsTextWith(std::string_view part) const {
        return std::ranges::any_of(Texts(), [&](const driver::Seen& text) { return text.Name.contains(part); });
    }

    /// Takes the errors logged so far.
    testing::AssertionResult Logged(std::string_view part) {
        // A match takes the lines beside it as well, so a second call sees only what was logged
        // after this one.
        const std::vector<std::string> logged = TakeErrors();
        if (std::ranges::any_of(logged, [&](const std::string& line) { return line.contains(part); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << testing::PrintToString(logged);
    }

    void SkipVideo() {
        Until("DesktopAd");
        TapWhenReady("DesktopAd/CloseButton");
    }
};

}  // namespace tessary::daily
