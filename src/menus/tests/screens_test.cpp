/*
 * Checks when screens are built and let go. A node can be resolved by name before its screen
 * exists, and IsMade tells whether the content is there. Popups go as soon as they have closed,
 * while a menu outlives its closing by one more change of menu.
 */
#include "menus/popups/popup_routes.h"
#include "menus/tests/menus_game_test.h"

namespace tessary::menus {
namespace {

struct PopupRequests : Emits<WantToShowPopup, WantToHidePopup> {
    void Show(PopupType kind) const { Emit(WantToShowPopup{kind}); }
    void Hide() const { Emit(WantToHidePopup{PopupClosingReason::Close}); }
};

class ScreensTest : public MenusGameTest {
protected:
    void Start() {
        StartAtHome([](Container& container) { container.Bind<PopupRequests>(); });
    }
};

// Any id that a feature asks for and its screen lacks is a logged error, which fails the test.
TEST_F(ScreensTest, EveryScreenMadeOnDemandHoldsWhatItsFeaturesAskFor) {
    Start();
    const Node offer = Resolve<Node>("PostShopPopup");
    EXPECT_FALSE(offer.IsMade());
    EXPECT_FALSE(Resolve<Node>("Popup/Achievements").IsMade());
    GetEngine().MakeEveryScreen();
    EXPECT_TRUE(offer.IsMade());
}

TEST_F(ScreensTest, APopupIsMadeAsItOpensAndLetGoOnceClosed) {
    Start();
    const Node offer = Resolve<Node>("PostShopPopup");
    // The second round uses the same node again, so a handle from before the release must find the
    // screen that is made anew.
    for (int opening = 0; opening < 2; ++opening) {
        Resolve<PopupRequests>().Show(PopupType::PostShopRewarded);
        Until("PostShopRewarded");
        EXPECT_TRUE(offer.IsMade());
        EXPECT_TRUE(IsVisible("PostShopPopup/RewardedButton"));
        Resolve<PopupRequests>().Hide();
        WaitForPopupsToClose();
        EXPECT_FALSE(offer.IsMade());
    }
}

TEST_F(ScreensTest, AMenuIsMadeAsItOpensAndLetGoOnceLeftBehind) {
    Start();
    const Node shop = Resolve<Node>("ShopMenu/Content");
    EXPECT_FALSE(shop.IsMade());
    Click("ForegroundMenu/ShopButton");
    Until("ShopMenu");
    EXPECT_TRUE(shop.IsMade());
    Back();
    Until("SplashMenu");
    Wait(1);
    // The menu just left stays, since it may be the way back.
    EXPECT_TRUE(shop.IsMade());
    // The path is home, shop, home, options. This last step makes home the menu just left, so the
    // shop is no longer the way back and can go.
    OpenOptions();
    Wait(1);
    EXPECT_FALSE(shop.IsMade());
}

}  // namespace
}  // namespace tessary::menus
