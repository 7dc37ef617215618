/*
 * Tests the menu and popup state machines, level loading and first-win detection with no scene.
 * The fixture binds subjects in place of the incoming request streams, so a test raises a request,
 * plays the part of the animations through OnShown and OnHidden, and reads the resulting state.
 * Most reactions are checked right after the call, while a few need frames to be stepped.
 */
#include <gmock/gmock.h>

#include "menus/navigation/internal/current_menu_state_controller.h"
#include "menus/navigation/internal/level_streams.h"
#include "menus/popups/internal/popup_controller.h"
#include "platform/device/desktop_device.h"
#include "platform/sdk/desktop_sdks.h"
#include "platform/testing/frame_test.h"

namespace tessary::menus {
namespace {

using enum MenuType;
using testing::ElementsAre;

// One object stands behind three services. Only the key "allowed" permits an interstitial, and
// none holds a transition unless a test sets Ready.
struct FakeAds final : ads::IInterstitialAllowedService,
                       ads::IAdIsInterstitialReadyController,
                       backend::IInternetAvailableController {
    bool CanShowInterstitialWithConfigKey(std::string_view key) const override { return key == "allowed"; }
    const IReadOnlyReactiveProperty<bool>& IsInterstitialReady() const override { return Ready; }
    const IReadOnlyReactiveProperty<bool>& InternetAvailable() const override { return Online; }

    ReactiveProperty<bool> Ready;
    ReactiveProperty<bool> Online{true};
};

/// The state machines without a scene: the test reports the ends of the animations.
class NavigationTest : public FrameTest {
protected:
    // The order matters: bindings come before Build, screens are added before Start, and the save
    // is raised once the controllers run. Each test then begins with SplashMenu open.
    NavigationTest() {
        container.Install<DesktopDeviceInstaller>();
        container.BindInstance(fakeAds)
            .As<ads::IInterstitialAllowedService, ads::IAdIsInterstitialReadyController,
                backend::IInternetAvailableController>();
        container.BindSubject<ads::IAdInterstitialResultStream>();
        container.BindSubject<ads::IWantToShowExtraInterstitialStream>();
        container.BindSubject<levels::ILastUserSaveDataStream>();
        container.BindSubject<levels::IGameCompletedStream>();
        container.BindSubject<WantToDisplayMenu>();
        container.BindSubject<WantToPlayLevel>();
        container.BindSubject<WantToShowPopup>();
        container.BindSubject<WantToHidePopup>();
        BindController<CurrentMenuStateController, ICurrentMenuStateController>(container);
        BindController<LoadGameLevelStream>(container);
        BindStream<NewLevelCompletedStream>(container);
        BindController<PopupController>(container);
        container.Build();
        // QuizMenu gets no screen here, which the interstitial test relies on.
        for (const MenuType menu : {LoadingMenu, SplashMenu, InGameMenu, OptionMenu}) Menus().AddScreen(menu);
        container.Start();

        // The save is handed over as a shared pointer, so a test that later calls SaveLevel
        // changes the same object.
        Raise<levels::ILastUserSaveDataStream>(save);
        Menus().OnShown(LoadingMenu);
        GoTo(SplashMenu);
    }

    template <class X>
    void Raise(const ValueOf<X>& value = {}) {
        // Looks up the subject by its stream type and pushes the value at once, so a test can
        // check the state on the next line.
        container.Resolve<Subject<X>>().OnNext(value);
    }

    void GoTo(MenuType menu) {
        // Starts and ends the transition without a frame in between. This works only while no
        // interstitial holds it.
        Menus().TransitionToMenu(menu);
        Menus().OnShown(menu);
    }

    CurrentMenuStateController& Menus() { return container.Resolve<CurrentMenuStateController>(); }
    MenuState State() { return Menus().CurrentMenuState().Value(); }
    PopupController& Popups() { return container.Resolve<PopupController>(); }
    PopupState Popup() { return Popups().CurrentPopupState().Value(); }
    RecentLines& Breadcrumbs() { return container.Resolve<DesktopAppMonitoring>().Breadcrumbs; }

    void ClosePopup(PopupClosingReason reason = PopupClosingReason::Close) {
        // A popup has to be reported as shown before a hide request counts, and OnHidden then ends
        // the closing phase so that the next in the queue can follow.
        Popups().OnShown();
        Raise<WantToHidePopup>({reason});
        Popups().OnHidden();
    }

    static levels::LevelPtr Level(const std::string& id) { return levels::LevelConfiguration::Create({.Id = id}); }

    FakeAds fakeAds;
    levels::UserSaveDataPtr save = std::make_shared<levels::UserSaveData>(levels::UserSaveData::CreateDefault());
};

TEST_F(NavigationTest, ATransitionShowsBothMenusAndDropsRequestsUntilTheNewOneIsShown) {
    Raise<WantToDisplayMenu>({InGameMenu});
    EXPECT_TRUE(State().IsClosing(SplashMenu) && State().IsOpening(InGameMenu));
    EXPECT_EQ(Breadcrumbs().back(),
              "Menu Transition: SplashMenu -> InGameMenu, From SplashMenu To InGameMenu, state Closing, Opening, "
              "interstitial False, inter : False");

    // Each transition leaves a breadcrumb, so an unchanged count proves that none of the next
    // calls had an effect: a second request, an end of animation from the menu that is leaving,
    // and an ad result nobody waits for.
    const size_t crumbs = Breadcrumbs().size();
    Raise<WantToDisplayMenu>({OptionMenu});
    Menus().OnShown(SplashMenu);
    Raise<ads::IAdInterstitialResultStream>();
    Step(10);
    EXPECT_EQ(Breadcrumbs().size(), crumbs);

    Menus().OnShown(InGameMenu);
    EXPECT_TRUE(State().IsOpen(InGameMenu));
    EXPECT_FALSE(State().IsVisible(SplashMenu));
}

TEST_F(NavigationTest, ARequestForTheCurrentMenuIsDropped) {
    Raise<WantToDisplayMenu>({SplashMenu});
    EXPECT_TRUE(State().IsOpen(SplashMenu));
}

TEST_F(NavigationTest, AnInterstitialHoldsTheTransitionAndAMenuWithoutAScreenStillCompletes) {
    fakeAds.Ready.Set(true);
    const Recorder<Unit> shown(container.Resolve<IWantToShowInterstitialStream>());
    Raise<WantToDisplayMenu>({QuizMenu, "allowed"});
    // Reporting the new menu as shown must not end the wait. Only the ad result releases it, and
    // ten frames later the interstitial has still been asked for just once.
    Menus().OnShown(QuizMenu);
    Step(10);
    EXPECT_EQ(shown.Values.size(), 1U);
    EXPECT_EQ(State().TransitionState, TransitionState::TryingToShowInterstitial);
    EXPECT_TRUE(State().IsVisible(SplashMenu) && State().IsVisible(QuizMenu));

    // A failed ad lets the transition go on as well, so the player can't get stuck between two
    // menus.
    Raise<ads::IAdInterstitialResultStream>(ads::AdInterstitialResultType::Error);
    EXPECT_TRUE(State().IsOpening(QuizMenu));
    // With no screen to report the end of its animation, QuizMenu is completed by the next frame.
    Step();
    EXPECT_TRUE(State().IsOpen(QuizMenu));
}

TEST_F(NavigationTest, AnInterstitialIsMissedOnlyWhenAllowedAndOnline) {
    const Recorder<InterstitialOpportunityMissed> missed(
        container.Resolve<IObservable<InterstitialOpportunityMissed>>());
    const struct {
        const char* Key;
        bool Online;
        // The recorder keeps its values across the cases, so these are running totals: 0 for a
        // refused key, still 0 when offline, and 1 once the key is allowed and the network is
        // there.
        size_t Missed;
    } cases[] = {{"refused", true, 0}, {"allowed", false, 0}, {"allowed", true, 1}};

    for (const auto& [key, online, expected] : cases) {
        fakeAds.Online.Set(online);
        Raise<WantToDisplayMenu>({OptionMenu, key});
        EXPECT_TRUE(State().IsOpening(OptionMenu));
        EXPECT_EQ(missed.Values.size(), expected) << key << online;
        Menus().OnShown(OptionMenu);
        // Goes back so that the next case causes a real transition. A request for the menu already
        // open would be dropped.
        GoTo(SplashMenu);
    }
}

TEST_F(NavigationTest, OnlyTheLatestWaitingLevelLoadsAndOnlyOnce) {
    const Recorder<LoadedLevelData> loaded(container.Resolve<ILoadGameLevelStream>());
    // Leaves the transition unfinished, so both levels have to wait, and the second replaces the
    // first. Opening OptionMenu loads neither of them.
    Menus().TransitionToMenu(OptionMenu);
    Raise<WantToPlayLevel>({Level("first")});
    Raise<WantToPlayLevel>({Level("second")});
    Menus().OnShown(OptionMenu);
    EXPECT_TRUE(loaded.Values.empty());

    GoTo(InGameMenu);
    // A second visit to the game menu must not load the same level again.
    GoTo(OptionMenu);
    GoTo(InGameMenu);
    ASSERT_EQ(loaded.Values.size(), 1U);
    EXPECT_EQ(loaded.Values[0].LevelConfiguration->Id(), "second");
}

TEST_F(NavigationTest, ALevelIsNewOnlyAtItsFirstWin) {
    using enum levels::UserLevelStatus;
    const Recorder<levels::EndGameResult> wins(container.Resolve<INewLevelCompletedStream>());
    int score = 0;
    for (const levels::UserLevelStatus status : {Lose, WinPerfect, WinPerfect}) {
        Raise<WantToPlayLevel>({Level("a")});
        Menus().OnShown(InGameMenu);
        // The save already holds the new status when the result arrives. The first win must still
        // count as new, so it has to be judged by what was known before the save changed.
        save->SaveLevel("a", {status});
        Raise<levels::IGameCompletedStream>({Level("a"), status, 100, ++score});
        GoTo(SplashMenu);
    }
    // The rounds score 1, 2 and 3. The first is lost and the third repeats a win, which leaves
    // only the score of 2.
    EXPECT_THAT(wins.Values, ElementsAre(testing::Field(&levels::EndGameResult::Score, 2)));
}

TEST_F(NavigationTest, PopupsOpenInTheOrderAskedDuplicatesIncluded) {
    using enum PopupType;
    std::vector<PopupType> opened;
    DisposableBag bag;
    Popups()
        .Subscribe([&](const PopupState& state) {
            if (state.IsOpening(state.CustomInfo)) opened.push_back(state.CustomInfo);
            // Asks for another popup from inside a state notification. It has to join the end of
            // the queue, behind the two Achievements already waiting.
            if (state.IsClosed(BonusWords)) Raise<WantToShowPopup>({HelpPopup});
        })
        .AddTo(bag);

    for (const PopupType kind : {BonusWords, Achievements, Achievements}) Raise<WantToShowPopup>({kind});
    const Task<> allClosed = Popups().WaitForAllPopupsClosed({});
    // Four rounds: three popups asked for above and the one added by the handler. The task was
    // started before that last one existed, yet it must wait for it too.
    for (int popup = 0; popup < 4; ++popup) {
        EXPECT_FALSE(allClosed.IsCompleted());
        ClosePopup();
        Step(2);
    }
    EXPECT_THAT(opened, ElementsAre(BonusWords, Achievements, Achievements, HelpPopup));
    EXPECT_TRUE(allClosed.IsCompleted());
}

TEST_F(NavigationTest, OnlyAnOpenedPopupCloses) {
    Raise<WantToShowPopup>({PopupType::BonusWords});
    // The popup is still opening, so this request is dropped and not remembered: OnShown below
    // leaves it open.
    Raise<WantToHidePopup>({PopupClosingReason::Accept});
    GoTo(InGameMenu);
    Popups().OnShown();
    EXPECT_TRUE(Popup().IsOpened(PopupType::BonusWords));
    // The origin is the menu at the time of the request, even though the menu changed while the
    // popup was opening.
    EXPECT_EQ(Popup().OriginMenu, SplashMenu);

    // Changing menus closes the popup now that it is opened. The Accept that follows comes too
    // late, which is why the closing reason stays NotClosedByUser.
    GoTo(SplashMenu);
    Raise<WantToHidePopup>({PopupClosingReason::Accept});
    EXPECT_TRUE(Popup().IsClosing(PopupType::BonusWords));
    EXPECT_EQ(Popup().ClosingReason, PopupClosingReason::NotClosedByUser);
}

TEST_F(NavigationTest, AnEarlierAnswerIsNotTakenForTheNextOne) {
    Raise<WantToShowPopup>({PopupType::ApplicationQuit});
    ClosePopup(PopupClosingReason::Accept);
    // The state still holds the Accept of the first popup. Waiting must ignore it and take the
    // answer given to the popup raised next.
    const auto answer = Popups().WaitForAnswer(PopupType::ApplicationQuit, {});
    Raise<WantToShowPopup>({PopupType::ApplicationQuit});
    ClosePopup(PopupClosingReason::Decline);
    EXPECT_EQ(Await(answer), PopupClosingReason::Decline);
}

}  // namespace
}  // namespace tessary::menus
