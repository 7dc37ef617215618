/*
 * Gives economy tests a running game and short ways to read and change its balances. Launch has to
 * come before Balance, Book and CoinCounter, which look up services and items of the started game.
 */
#pragma once

#include "driver/game_test.h"
#include "economy/currencies/currencies.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::economy {

/// The real game, on its home menu.
class EconomyTest : public GameTest {
protected:
    EconomyTest() { Options.Config["enter_in_game_at_first_launch"] = "false"; }

    void Launch() {
        Start();
        Until("SplashMenu");
    }

    void Relaunch() {
        Restart();
        Until("SplashMenu");
    }

    int Balance(CurrencyType type) const { return Resolve<ICurrenciesCurrentValueController>().Balance(type); }

    // A refused booking is not reported here, so a test sees it in the balance or the recorded
    // signals.
    void Book(CurrencyType type, int amount, CurrencyUpdateReason reason = CurrencyUpdateReason::DebugConsole) const {
        Resolve<ICurrenciesBalanceController>().TryTransaction(type, reason, amount);
    }

    std::string CoinCounter() const { return Item("ForegroundMenu/ShopButton").Find("label").Get("text").AsString(); }
};

}  // namespace tessary::economy
