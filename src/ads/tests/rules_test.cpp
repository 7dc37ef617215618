/*
 * Runs the game against the desktop SDK to test when ads may load, play and count. VideoResultTest
 * requests a rewarded video and checks which result comes, and after how long, when it is watched,
 * closed or never answered. AdRulesTest sets level thresholds and delays through the options,
 * which have to be written before the game starts, and then asks whether an interstitial is
 * allowed or looks at the SDK's loads and the visible banner. Time limits are tested by looking
 * shortly before and shortly after them.
 */
#include "ads/rewarded/internal/rewarded_requests.h"
#include "ads/tests/ads_game_test.h"
#include "levels/catalogue/level_configuration.h"
#include "levels/gallery/level_clicked.h"
#include "menus/navigation/menu_state.h"
#include "platform/device/display.h"
#include "platform/storage/preference_store.h"

namespace tessary::ads {
namespace {

using namespace testing;
using mediation::AdFormat;
using mediation::Callback;
using enum AdRewardedResultType;

class VideoResultTest : public AdsGameTest {
protected:
    void SetUp() override {
        StartAtHome();
        results.emplace(Resolve<IAdRewardedResultStream>());
    }

    void Request() {
        Resolve<IRewardedVideoPlayer>().Play(RewardedAdSourceType::QuizTryAgain);
        Step(5);
    }

    /// The one result, which must come after just that long.
    AdRewardedResult ResultAfter(double seconds) {
        // Looks 0.3 seconds before and after the expected moment: for 2 seconds, nothing at 1.7
        // and one result at 2.3. The 20 seconds after that would reveal a second result.
        Wait(seconds - 0.3);
        EXPECT_THAT(results->Values, IsEmpty());
        Wait(0.6);
        EXPECT_FALSE(IsPlayingAd());
        EXPECT_THAT(results->Values, SizeIs(1));
        Wait(20);
        EXPECT_THAT(results->Values,
                    ElementsAre(Field(&AdRewardedResult::SourceInfo, RewardedAdSourceType::QuizTryAgain)));
        return results->Values.at(0);
    }

    std::optional<Recorder<AdRewardedResult>> results;
};

TEST_F(VideoResultTest, AWatchedVideoTakesTheFocusEarnsAndIsReplaced) {
    const Recorder impressions(Resolve<IAppLovinAdImpressionStream>());
    Request();
    EXPECT_FALSE(Resolve<IApplication>().Focus().Value());
    EXPECT_FALSE(IsVideoReady());
    EXPECT_EQ(ResultAfter(DesktopAdSdk::AdSeconds).ResultType, Completed);
    EXPECT_TRUE(Resolve<IApplication>().Focus().Value());
    EXPECT_TRUE(IsVideoReady());
    EXPECT_THAT(impressions.Values, ElementsAre(Field(&AppLovinRevenueInfo::Revenue, Gt(0))));
}

TEST_F(VideoResultTest, AClosedVideoIsSkippedAfterTwoSeconds) {
    Request();
    Tap("DesktopAd/CloseButton");
    EXPECT_EQ(ResultAfter(2).ResultType, Skipped);
}

TEST_F(VideoResultTest, ARewardJustAfterTheCloseStillCounts) {
    Request();
    Tap("DesktopAd/CloseButton");
    // One second lies inside the two that a closed video waits before it is skipped, so the late
    // reward turns it into Completed, and no Skipped follows.
    Wait(1);
    Sdk().Raise({Callback::RewardReceived, AdFormat::Rewarded});
    Wait(3);
    EXPECT_THAT(results->Values, ElementsAre(Field(&AdRewardedResult::ResultType, Completed)));
}

TEST_F(VideoResultTest, ASilentSdkBlocksTapsAndTheBackKeyForEightSeconds) {
    Sdk().Behaviour = DesktopAdBehaviour::NeverAnswer;
    Request();
    // Must have no effect: the result still comes at eight seconds.
    Back();
    EXPECT_THAT(Buttons(), Each(Field(&driver::Seen::Name, "Foreground/AdClickInterceptorRoot")));
    EXPECT_EQ(ResultAfter(8).ErrorMessage, "TimeoutBeforeLostFocus");
    EXPECT_EQ(Popup(), "RewardedAdErrorDefault");
}

TEST_F(VideoResultTest, ALongVideoTimesOutOnlyOnceTheFocusIsBack) {
    Sdk().Behaviour = DesktopAdBehaviour::NeverAnswer;
    Request();
    SetFocus(false);
    // Away from the game the time-out does not run; the full eight seconds start when the focus
    // returns.
    Wait(30);
    SetFocus(true);
    EXPECT_EQ(ResultAfter(8).ErrorMessage, "TimeoutAfterGotFocus");
}

TEST_F(VideoResultTest, NoVideoIsReadyOffline) {
    for (const auto network :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork}) {
        Resolve<DesktopDevice>().Network = network;
        Wait(1.5);
        EXPECT_EQ(IsVideoReady(), network != NetworkReachability::NotReachable);
    }
    // The loaded video outlives the loss of network, so coming back online needs no second load.
    EXPECT_EQ(Sdk().Loads[AdFormat::Rewarded], 1);
}

// A request exists one frame as prepared before it is shown. A tapped level asks for one only when a video unlocks it.
TEST_F(VideoResultTest, ATappedLevelThatAVideoUnlocksIsPreparedAtOnceAndShownAFrameLater) {
    using levels::ClickedLevelIntent;
    auto& clicks = Resolve<levels::ILevelClickedController>();
    Recorder prepared(Resolve<IWantToPrepareForShowRewardedStream>());
    Recorder shown(Resolve<IWantToShowRewardedStream>());

    const std::pair<levels::LevelRecord, ClickedLevelIntent> cases[] = {
        {{.Id = "behind a video", .RequireAdDisplay = true}, ClickedLevelIntent::DisplayRewardedAd},
        {{.Id = "far ahead", .RequiredCompletedLevels = 5}, ClickedLevelIntent::MustCompleteMoreLevels}};
    for (const auto& [level, intent] : cases) {
        SCOPED_TRACE(level.Id);
        // Only the raw click is set; the controller works out the intent, which the next line
        // confirms before the streams are judged.
        clicks.LastRawClickedLevel().Set(levels::LevelConfiguration::Create(level));
        ASSERT_EQ(clicks.LastClickedLevel().Value().ClickedLevelIntent, intent);
        const bool asks = intent == ClickedLevelIntent::DisplayRewardedAd;
        const std::vector<RewardedAdSourceType> requests(asks ? 1 : 0, RewardedAdSourceType::LevelUnlock);
        EXPECT_EQ(prepared.Values, requests);
        EXPECT_THAT(shown.Values, IsEmpty());
        Step();
        EXPECT_EQ(shown.Values, requests);
        if (asks) WaitForResult();
        Wait(3);
        prepared.Values.clear();
        shown.Values.clear();
    }
}

class AdRulesTest : public AdsGameTest {
protected:
    // Asking has a side effect: with an enabled key it raises the stored attempt count, while a
    // key that is switched off leaves it at 0.
    bool Ask(std::string_view key = "ad_interstitial_endgame_to_ingame_next_enabled") const {
        return Resolve<IInterstitialAllowedService>().CanShowInterstitialWithConfigKey(key);
    }

    static int Attempts() { return PreferenceStore::GetInt("ShowInterstitialAttempt"); }

    void AllowInterstitialsFromTheStart() {
        Options.Config["ad_interstitial_new_step_min_level_completed_to_fetch"] = "0";
        // With a step of 1 the first attempt is already enough, so that the delays decide.
        Options.Config["ad_interstitial_first_step_value"] = "1";
        Options.Config["ad_interstitial_min_delay"] = "20";
        Options.Config["ad_interstitial_min_delay_after_rewarded_result"] = "10";
        Options.Config["ad_interstitial_splash_to_ingame_enabled"] = "true";
    }
};

TEST_F(AdRulesTest, EachFormatLoadsFromItsLevelAndStaysAfterAChangeOfLanguage) {
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "1";
    Options.Config["ad_interstitial_new_step_min_level_completed_to_fetch"] = "3";
    StartAtHome();
    EXPECT_THAT(Sdk().Loads, IsEmpty());
    Play(1);
    EXPECT_THAT(Sdk().Loads, ElementsAre(Key(AdFormat::Rewarded)));
    Play(1);
    EXPECT_THAT(Sdk().Loads, SizeIs(3));
    EXPECT_TRUE(IsVisible("DesktopBanner"));

    Resolve<menus::ICurrentMenuStateController>().TransitionToMenu(menus::MenuType::LanguagePanelMenu);
    TapWhenReady("LanguagePanelMenu/Row@2");
    TapWhenReady("Popup/Choice/AcceptButton");
    // The menu is empty while the change of language takes place, and the banner hides for that
    // time.
    ASSERT_TRUE(StepUntil([this] { return Menu().empty(); }));
    EXPECT_FALSE(Sdk().CurrentBanner().Value().Visible);
    Until("DesktopBanner");
    Wait(1);
    EXPECT_TRUE(IsVideoReady());
    EXPECT_TRUE(Resolve<IAdIsInterstitialReadyController>().IsInterstitialReady().Value());
}

TEST_F(AdRulesTest, TheBannerFollowsTheOpenMenusSwitchAndCoversNoControl) {
    Options.Size = {540, 960};
    Options.Config["ad_banner_min_level_completed_to_fetch"] = "0";
    Options.Config["ad_banner_shop_enabled"] = "false";
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "9";
    StartAtHome();
    // A button is clear when its area ends, in Y, at or before the start of the banner's. The
    // banner is in the list itself and is told apart by its address.
    const auto expectClearOfBanner = [this] {
        ASSERT_TRUE(IsVisible("DesktopBanner"));
        const auto buttons = Buttons();
        const auto banner = std::ranges::find(buttons, "DesktopBanner", &driver::Seen::Name);
        ASSERT_NE(banner, buttons.end());
        for (const driver::Seen& button : buttons)
            EXPECT_TRUE(&button == &*banner || button.Area.Max.Y <= banner->Area.Min.Y) << button.Name;
    };
    expectClearOfBanner();

    Tap("ForegroundMenu/ShopButton");
    ASSERT_TRUE(StepUntil([this] { return Menu() == "ShopMenu"; }));
    // The shop already counts as the open menu, yet the banner is still there; it has gone by the
    // time Until returns.
    EXPECT_TRUE(IsVisible("DesktopBanner"));
    Until("ShopMenu");
    EXPECT_FALSE(IsVisible("DesktopBanner"));

    Play(1);
    expectClearOfBanner();
    Tap("EndGameMenu/NextLevelButton");
    Until("InGameMenu");
    Wait(3);
    expectClearOfBanner();
}

TEST_F(AdRulesTest, TheStepOfAttemptsFollowsProgress) {
    Options.Config["ad_interstitial_new_step_min_level_completed_to_fetch"] = "0";
    Options.Config["ad_interstitial_endgame_to_ingame_next_enabled"] = "false";
    Options.Config["ad_interstitial_first_step_level"] = "2";
    Options.Config["ad_interstitial_second_step_level"] = "3";
    Options.Config["ad_interstitial_second_step_value"] = "4";
    Options.Config["ad_interstitial_third_step_value"] = "2";
    StartAtHome();
    EXPECT_FALSE(Ask());
    EXPECT_EQ(Attempts(), 0);
    for (const int step : {10, 4, 2}) {
        Play(1);
        // Asks until allowed, so the count equals the step: ten attempts after one level, four
        // after two, two after three. The limit of 20 ends the loop if permission never comes.
        while (!Ask("ad_interstitial_endgame_to_splash_enabled") && Attempts() < 20) {
        }
        EXPECT_EQ(Attempts(), step);
        // A granted answer leaves the count standing, so it is cleared for the next level.
        PreferenceStore::DeleteKey("ShowInterstitialAttempt");
    }
}

TEST_F(AdRulesTest, AnInterstitialHoldsTheTransitionAndThenBothDelaysApply) {
    AllowInterstitialsFromTheStart();
    StartAtHome();
    Tap("SplashMenu/PlayButton");
    Until("DesktopAd");
    Back();
    Wait(1);
    EXPECT_FALSE(IsVisible("InGameMenu"));
    Tap("DesktopAd/CloseButton");
    // 19.5 and 20.5 seconds after the close lie around the minimum delay of 20. A count of 0 shows
    // that the display reset it.
    Wait(19.5);
    EXPECT_TRUE(IsVisible("InGameMenu"));
    EXPECT_EQ(Attempts(), 0);
    EXPECT_FALSE(Ask());
    Wait(1);
    EXPECT_TRUE(Ask());

    Resolve<IRewardedVideoPlayer>().Play(RewardedAdSourceType::QuizTryAgain);
    WaitForResult();
    // The delay of 20 is over by now, so the refusal at 9.5 comes from the delay of 10 after a
    // rewarded result.
    Wait(9.5);
    EXPECT_FALSE(Ask());
    Wait(1);
    EXPECT_TRUE(Ask());
}

TEST_F(AdRulesTest, AFailedDisplayResetsThePacingButATimeOutDoesNot) {
    AllowInterstitialsFromTheStart();
    for (const auto behaviour : {DesktopAdBehaviour::FailToShow, DesktopAdBehaviour::NeverAnswer}) {
        StartAtHome();
        Sdk().Behaviour = behaviour;
        Tap("SplashMenu/PlayButton");
        Until("InGameMenu");
        // After a failed display the delay starts anew, so asking is refused; after a time-out it
        // is allowed at once.
        EXPECT_EQ(Ask(), behaviour == DesktopAdBehaviour::NeverAnswer);
    }
}

TEST_F(AdRulesTest, ComingBackAndIdlingBringExtraInterstitials) {
    AllowInterstitialsFromTheStart();
    Options.Config["ad_interstitial_when_come_back_on_application"] = "true";
    Options.Config["ad_interstitial_idle_mode_enabled"] = "true";
    Options.Config["ad_interstitial_idle_mode_delay_in_minutes"] = "1";
    StartAtHome();
    EXPECT_TRUE(Resolve<DesktopDisplay>().KeptAwake);
    const Recorder shown(Resolve<IAdInterstitialShownStream>());
    // An absence of 14 seconds is too short and one of 16 brings an ad; the limit lies between
    // them.
    for (const int away : {14, 16}) {
        SetFocus(false);
        Wait(away);
        SetFocus(true);
        Wait(5);
        EXPECT_THAT(shown.Values, SizeIs(away > 15 ? 1 : 0));
    }

    Wait(50);
    // The tap restarts the idle minute. 59 seconds later nothing has come, although 109 have
    // passed since the last check; at 61 the second interstitial appears.
    Tap(Vec2{5, 500});
    Wait(59);
    EXPECT_THAT(shown.Values, SizeIs(1));
    Wait(2);
    EXPECT_THAT(shown.Values, SizeIs(2));
}

TEST_F(AdRulesTest, ASettingTurnsAdsOff) {
    AllowInterstitialsFromTheStart();
    Options.Config["ad_banner_min_level_completed_to_fetch"] = "0";
    Options.Settings["ads.enabled"] = "off";
    StartAtHome();
    Play(1);
    // The options would let ads load from the start, so the empty loads come from the setting
    // alone.
    EXPECT_FALSE(Sdk().Started);
    EXPECT_THAT(Sdk().Loads, IsEmpty());
}

}  // namespace
}  // namespace tessary::ads
