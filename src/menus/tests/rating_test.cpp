/*
 * Checks when the rating prompt falls due and where a score leads: a low one just ends the asking,
 * five stars go to the store's review or, failing that, to the store page. Give runs the prompt
 * from opening to closing, and the tests then read the desktop store, the opened addresses and the
 * logged errors.
 */
#include "menus/rating/rate_application.h"
#include "menus/tests/menus_game_test.h"
#include "platform/device/desktop_device.h"
#include "platform/sdk/desktop_sdks.h"

namespace tessary::menus {
namespace {

class RatingTest : public MenusGameTest {
protected:
    RatingTest() {
        // Set ahead of StartAtHome, so that the page address is in place when the game starts.
        Options.Settings["links.store_page"] = "https://store.example";
        StartAtHome();
    }

    IRateTheGamePopupController& Prompt() const { return Resolve<IRateTheGamePopupController>(); }
    bool IsDue(int level) const { return Resolve<IRateApplicationPopupShouldBeShownController>().ShouldBeShown(level); }
    DesktopStore& Store() const { return Resolve<DesktopStore>(); }
    bool HasRated() const { return Preferences().RateApplicationClicked().Value().Toggled; }

    void OpenPrompt() {
        Prompt().Open(PopupType::RateApplicationAfterEndGameNext);
        Until("RateApplicationAfterEndGameNext");
    }

    void Give(int stars) {
        OpenPrompt();
        EXPECT_FALSE(CanTap("Popup/Rate/SubmitButton"));
        // Five stars are picked first, so the last click must win: if the first one stuck, Give(4)
        // would launch a review.
        Click("Popup/Rate/Star5");
        Click("Popup/Rate/Star" + std::to_string(stars));
        Click("Popup/Rate/SubmitButton");
        WaitForPopupsToClose();
    }
};

TEST_F(RatingTest, ThePromptComesBackUntilAScoreIsGivenHoweverLow) {
    OpenPrompt();
    Back();
    Wait(1);
    EXPECT_EQ(Popup(), "RateApplicationAfterEndGameNext");
    Click("Popup/Rate/TapToContinue");
    // The home menu heard that back key from under the prompt.
    Until("ApplicationQuit");
    Back();
    WaitForPopupsToClose();

    std::vector<int> due;
    // Levels 9, 29 and 49 lie 20 apart, and closing the prompt without a score has not stopped
    // them.
    for (int level = 0; level < 50; ++level) {
        if (IsDue(level)) due.push_back(level);
    }
    EXPECT_THAT(due, testing::ElementsAre(9, 29, 49));

    Give(4);
    EXPECT_FALSE(IsDue(29));
    EXPECT_EQ(Store().LaunchedReviews, 0);
}

TEST_F(RatingTest, FiveStarsLeadToTheStoresReviewOrElseToItsPage) {
    Give(5);
    EXPECT_EQ(Store().LaunchedReviews, 1);
    EXPECT_TRUE(HasRated());
    EXPECT_TRUE(Resolve<DesktopShell>().OpenedUrls.empty());

    Store().ReviewRequestResult = ReviewErrorCode::StoreNotFound;
    Give(5);
    // Still 1 from the first round, since the failed request launches no review.
    EXPECT_EQ(Store().LaunchedReviews, 1);
    EXPECT_THAT(Resolve<DesktopShell>().OpenedUrls, testing::ElementsAre("https://store.example"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("requestReviewOperation Error: StoreNotFound")));
}

}  // namespace
}  // namespace tessary::menus
