#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "driver/game_test.h"
#include "levels/user/user_account.h"
#include "menus/popups/popup_state.h"

namespace tessary::menus {

/// The real game, from its home menu.
class MenusGameTest : public GameTest {
protected:
    MenusGameTest() { Options.Config["enter_in_game_at_first_launch"] = "false"; }

    /// `alsoInstall` adds to the main scene's bindings, or replaces some.
    void StartAtHome(const std::function<void(Container&)>& alsoInstall = [](Container&) {}) {
        Engine::Options game = app::DescribeGame();
        auto& install = game.Scenes.back().Install;
        install = [installGame = install, alsoInstall](Container& container) {
            installGame(container);
            alsoInstall(container);
        };
        Start(game);
        Until("SplashMenu");
    }

    /// Taps, and waits for the button to report the click.
    void Click(std::string_view id) {
        TapWhenReady(id);
        Wait(0.25);
    }

    void OpenBurger() {
        Click("SplashMenu/BurgerMenuButton");
        Wait(0.4);
    }

    void OpenOptions() {
        OpenBurger();
        Click("BurgerMenu/OptionsButton");
        Until("OptionMenu");
    }

    void WaitForPopupsToClose() {
        ASSERT_TRUE(StepUntil([this] { return Popup().empty(); }));
        Wait(0.5);
    }

    levels::IUserAccountAndPreferencesController& Preferences() const {
        return Resolve<levels::IUserAccountAndPreferencesController>();
    }
};

}  // namespace tessary::menus
