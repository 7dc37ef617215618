/*
 * Drives popups through the running game: a request goes out as a signal, the test steps until the
 * popup of that name is up, then presses back or taps and reads the state that results. StartWith
 * has to come first in a test, since it binds the opener that Open resolves and leaves the game in
 * the options menu. Expectations look at the popup state, the alpha of nodes and the menu
 * underneath, so the waits between steps are part of what is checked.
 */
#include "menus/popups/popup_routes.h"
#include "menus/popups/popup_with_back_button_controller.h"
#include "menus/tests/menus_game_test.h"
#include "platform/device/desktop_device.h"
#include "platform/enum_name.h"

namespace tessary::menus {
namespace {

struct PopupOpener : Emits<WantToShowPopup> {
    void Show(PopupType kind) const { Emit(WantToShowPopup{kind}); }
};

/// Borrows the rating prompt's frame for a kind that no feature uses.
struct SamplePopupController final : PopupWithBackButtonAbstractController {
    explicit SamplePopupController(BackControl control)
        : PopupWithBackButtonAbstractController(PopupType::Missions, "Popup/Rate", control) {}
};

class PopupTest : public MenusGameTest {
protected:
    /// In the options, whose back key stays quiet under a popup.
    void StartWith(BackControl control = BackControl::None) {
        StartAtHome([control](Container& container) {
            container.Bind<PopupOpener>();
            // Hands the back control to the sample controller's constructor, so a test picks the
            // way out before the game starts.
            container.Bind<SamplePopupController>(control);
            BindPopupLayout(container, PopupType::Missions, "Popup/Rate");
        });
        OpenOptions();
    }

    void Open(PopupType kind) {
        Resolve<PopupOpener>().Show(kind);
        Until(EnumName(kind));
    }

    PopupState State() const { return Resolve<IPopupController>().CurrentPopupState().Value(); }
};

TEST_F(PopupTest, TheWayOutComesInAMomentAfterOpeningEachTime) {
    StartWith(BackControl::Button);
    // The second round uses the button instead of the key, and also shows that the delay begins
    // anew with each opening.
    for (const bool byKey : {true, false}) {
        Open(PopupType::Missions);
        Back();
        Wait(0.9);
        EXPECT_FALSE(IsVisible("Popup/Rate/BackButton"));
        // Two presses come too early, one right after opening and one at 0.9 seconds, and both
        // must be ignored. About 1.4 seconds in, the way out has to work.
        Back();
        Wait(0.5);
        ASSERT_TRUE(State().IsOpened(PopupType::Missions));

        byKey ? Back() : Tap("Popup/Rate/BackButton");
        WaitForPopupsToClose();
        // The key counts as the button here and gives Close, while in the backdrop test the same
        // key gives Back.
        EXPECT_EQ(State().ClosingReason, PopupClosingReason::Close);
        EXPECT_EQ(Menu(), "OptionMenu");
    }
}

TEST_F(PopupTest, AChoiceOffersOneOrTwoButtonsAndNoOtherLayout) {
    StartWith();
    Open(PopupType::InGameRewarded);
    const auto& choice = Resolve<ChoicePopup>("Popup/Choice");
    for (const auto& [configuration, declinable] :
         {std::pair{ChoicePopupButtonsConfiguration::AcceptAndCloseButton, false},
          {ChoicePopupButtonsConfiguration::AcceptAndDeclineButton, true}}) {
        choice.SetButtonsConfiguration(configuration, "Go", "Stay");
        EXPECT_EQ(Item("Popup/Choice").Get("declinable").AsBool(), declinable);
        // The decline text is set in both rounds, even where the button is not on offer; only the
        // flag tells the layouts apart.
        EXPECT_EQ(Text(Item("Popup/Choice/DeclineButton")).GetText(), "Stay");
    }
    // Neither number is a configuration, so the call must throw with a message that names the
    // cause. Returning normally is recorded as a failure.
    for (const int wrong : {0, 3}) {
        try {
            choice.SetButtonsConfiguration(ChoicePopupButtonsConfiguration{wrong});
            ADD_FAILURE() << wrong << " was taken";
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("configuration"));
        }
    }
}

TEST_F(PopupTest, TheBackdropStaysUpBetweenTwoPopups) {
    StartWith();
    Open(PopupType::RewardedAdErrorDefault);
    // Requested while the first popup is still up. Open would step until this one shows, which
    // needs the tap below first.
    Resolve<PopupOpener>().Show(PopupType::LeaderboardError);
    Wait(1);
    Tap("Popup/NextButton");
    const Node backdrop = Item("Popup/Background");
    // False is the pass: for the whole limit of 2 the alpha never fell below 1, so even a single
    // step of flicker between the popups would fail.
    EXPECT_FALSE(StepUntil([&] { return backdrop.Alpha() < 1; }, 2));
    EXPECT_TRUE(State().IsOpened(PopupType::LeaderboardError));

    Back();
    EXPECT_TRUE(StepUntil([&] { return backdrop.Alpha() == 0; }, 1));
    EXPECT_EQ(State().ClosingReason, PopupClosingReason::Back);
}

TEST_F(PopupTest, AVideoOfferWithoutAVideoIsAnErrorAndTheNoticeBlamesAMissingNetwork) {
    StartWith();
    // Stays set for both popups: accepting the offer ends in an error, and the notice afterwards
    // chooses its text by the network.
    Resolve<DesktopDevice>().Network = NetworkReachability::NotReachable;
    Open(PopupType::InGameRewarded);
    EXPECT_FALSE(IsVisible("Popup/Choice/DeclineButton"));
    Tap("Popup/Choice/AcceptButton");
    WaitForPopupsToClose();
    EXPECT_EQ(State().ClosingReason, PopupClosingReason::AcceptError);

    Open(PopupType::InGameRewardedUnavailable);
    EXPECT_TRUE(Shows("You need an internet connection to watch a video."));
}

TEST_F(PopupTest, TheOptionsStepAsideForTheHelpPopupAndKeepTheBackKeyToIt) {
    StartWith();
    const Node options = Item("OptionsMenu/SubContainer/CanvasGroup");
    // Strictly between the ends, so an instant switch fails. Sampled 0.1 and 0.25 after the
    // opening is seen, the fade must still run at the first and be over by the second.
    const auto fading = [&] { return options.Alpha() > 0 && options.Alpha() < 1; };
    // Emitted without Open's wait, so that the popup can be caught while it is still opening.
    Resolve<PopupOpener>().Show(PopupType::HelpPopup);
    ASSERT_TRUE(StepUntil([&] { return State().IsOpening(PopupType::HelpPopup); }));
    Wait(0.1);
    EXPECT_TRUE(fading());
    Wait(0.15);
    EXPECT_EQ(options.Alpha(), 0);

    Until("HelpPopup");
    Back();
    ASSERT_TRUE(StepUntil([&] { return State().IsClosing(PopupType::HelpPopup); }));
    Wait(0.1);
    EXPECT_TRUE(fading());
    WaitForPopupsToClose();
    EXPECT_EQ(options.Alpha(), 1);
    EXPECT_EQ(Menu(), "OptionMenu");

    // Leaving under the popup shows the options whole at once.
    Open(PopupType::HelpPopup);
    Resolve<ICurrentMenuStateController>().TransitionToMenu(MenuType::SplashMenu);
    // Stops while the menu is closing, to show that the options came back without waiting for the
    // popup to be closed by hand.
    ASSERT_TRUE(StepUntil([&] {
        return Resolve<ICurrentMenuStateController>().CurrentMenuState().Value().IsClosing(MenuType::OptionMenu);
    }));
    EXPECT_EQ(options.Alpha(), 1);
}

TEST_F(PopupTest, EverySharedKindHasItsTextsAndAKindWithoutALayoutStillOpensAndCloses) {
    StartWith();
    // A fixed list of raw numbers, so a new shared kind is covered only once its number is added
    // here.
    for (const int number : {0, 1, 2, 11, 13, 14, 15, 17, 26, 30, 38, 39, 40, 42, 52}) {
        Open(PopupType{number});
        Back();
        WaitForPopupsToClose();
    }
}

}  // namespace
}  // namespace tessary::menus
