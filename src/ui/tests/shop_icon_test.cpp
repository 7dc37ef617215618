/*
 * Walks through the real menus and checks when the shop button is shown and when it can be tapped,
 * which are two separate questions here. The config values have to be set before Start, and Until
 * waits for each menu before the next check.
 */
#include "driver/game_test.h"

namespace tessary::ui {
namespace {

constexpr const char* ShopIcon = "ForegroundMenu/ShopButton";

using ShopIconTest = GameTest;

TEST_F(ShopIconTest, ShowsAfterLoadingAndOpensTheShopWhileNothingElseIsGoingOn) {
    Options.Config["enter_in_game_at_first_launch"] = "false";
    Start();
    Until("LoadingMenu");
    EXPECT_FALSE(IsVisible(ShopIcon));

    Until("SplashMenu");
    Wait(0.3);
    Back();
    // Going back from the splash menu raises the quit popup. The icon stays visible but must not
    // react.
    Until("ApplicationQuit");
    EXPECT_TRUE(IsVisible(ShopIcon));
    EXPECT_FALSE(CanTap(ShopIcon));

    Back();
    TapWhenReady(ShopIcon);
    Until("ShopMenu");
    EXPECT_TRUE(IsVisible(ShopIcon));
    EXPECT_FALSE(CanTap(ShopIcon));
}

TEST_F(ShopIconTest, MakesWayForThePopupsThatNeedItsCorner) {
    Options.Config["enter_in_game_at_first_launch"] = "false";
    Options.Config["lexical_iq_availability_min_level"] = "0";
    Start();
    Until("SplashMenu");
    TapWhenReady("SplashMenu/LexicalIQBButton");
    Until("LexicalIQProfile");
    EXPECT_FALSE(IsVisible(ShopIcon));

    Back();
    // The icon needs some frames to return after the popup closes, so the test steps until it can
    // be tapped.
    EXPECT_TRUE(StepUntil([this] { return CanTap(ShopIcon); }));
}

}  // namespace
}  // namespace tessary::ui
