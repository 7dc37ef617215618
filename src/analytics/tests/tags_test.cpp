#include <gmock/gmock.h>

#include "ads/adapter/ad_events.h"
#include "ads/rewarded/rewarded_video.h"
#include "analytics/attribution/attribution_ad_id.h"
#include "analytics/client/internal/parameter_list_pool.h"
#include "analytics/crash-reporting/crashlytics_tester.h"
#include "analytics/tags/level_tags.h"
#include "analytics/testing/recorded_events.h"
#include "analytics/tests/client_test.h"
#include "framework/application/lifetime_counters.h"
#include "framework/startup/startup_signals.h"
#include "levels/ab-tests/ab_tests.h"
#include "levels/config/config_assets.h"
#include "levels/user/user_account.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_state.h"
#include "platform/storage/preference_store.h"

namespace tessary::analytics {
namespace {

using namespace framework;
using menus::MenuType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// The identifier carries a loop suffix, such as l4_loop_2 for index 4, so a test can see that
// events report l4.
levels::LevelPtr Level(int index, levels::LevelConfigData data = {},
                       levels::LevelType type = levels::LevelType::Classic) {
    return levels::LevelConfiguration::Create(
        {.ClassicLevelIndex = index, .Id = fmt::format("l{}_loop_2", index), .Type = type, .Payload = std::move(data)});
}

// Keeps the order of the lines. The prefix is plain text, so "Set" matches SetUserId and
// SetExperiment alike.
Lines Only(const auto& lines, std::string_view prefix) {
    Lines kept;
    std::ranges::copy_if(lines, std::back_inserter(kept),
                         [&](const std::string& line) { return line.starts_with(prefix); });
    return kept;
}

// One property stands behind both interfaces, so a transition asked for through one is seen
// through the other. It is reported as done at once, with no state in between.
struct FakeMenus final : menus::ICurrentMenuStateController, menus::ICurrentMenuStateStream {
    const IReadOnlyReactiveProperty<menus::MenuState>& CurrentMenuState() const override { return State; }
    void TransitionToMenu(MenuType menu) override {
        State.Set({.Current = menu, .TransitionState = menus::TransitionState::Done});
    }
    rx::Source AsSource() const override { return State.AsSource(); }

    ReactiveProperty<menus::MenuState> State;
};

/// The tag and attribution controllers, between signals that the test raises and the SDKs' stand-ins.
class Tags : public FrameTest {
protected:
    Tags() {
        Log::SetConsoleLevel(LogLevel::Exception);
        // The token is a word that the tests can search for in errors and logs. The last two
        // numbers try the range: one is negative, and 5000000000 does not fit in 32 bits.
        settings.Merge(
            "attribution.app_token = hush\nattribution.app_secret_id = 1\nattribution.app_secret_long1 = 2\n"
            "attribution.app_secret_long2 = 3\nattribution.app_secret_long3 = -4\n"
            "attribution.app_secret_long4 = 5000000000");
        container.Install<DesktopDeviceInstaller>();
        container.BindInstance<IApplication>(application);
        container.BindInstance<IEventLogger>(events);
        container.Bind<ParameterListPool>().As<IParameterListPool>();
        container.BindInstance(menus).As<menus::ICurrentMenuStateController, menus::ICurrentMenuStateStream>();
        container.BindInstance<levels::AbstractConfigAsset>(*tokens);
        container.BindProperty<levels::UserAccount>({"ann"});
        // The signals belong to the outer container, so Raise works whichever scene is loaded and
        // a new scene can subscribe to the same ones.
        BindSubjects<WantToInitializeFirebaseCrashlytics, WantToInitializeAdjustInfo, WantToInitializeFirebaseTagInfo,
                     TotalGameCountInfo, TotalFullScreenAdShown, levels::AssignedABTestId, levels::IGameCompletedStream,
                     menus::ILoadGameLevelStream, menus::InterstitialOpportunityMissed, ads::IAdBannerLoadedStream,
                     ads::IAdInterstitialShownStream, ads::IAdRewardedResultStream, ads::IAppLovinAdImpressionStream>();
        container.Initialize();
    }

    void TearDown() override {
        // The controllers go before the base class takes down what they use.
        if (scene) scene->Dispose();
        FrameTest::TearDown();
    }

    /// Loads the scene anew and goes through its start-up steps, each of which must answer.
    void Start() {
        if (scene) scene->Dispose();
        scene = std::make_unique<Container>(&container);
        scene->Install<AdjustInstaller>();
        scene->Install<AdjustCustomEventTaggingInstaller>();
        scene->Install<FirebaseTagInstaller>();
        scene->Install<FirebaseCrashlyticsInstaller>();
        scene->Initialize();
        Raise<WantToInitializeFirebaseCrashlytics>();
        Raise<WantToInitializeAdjustInfo>();
        Raise<WantToInitializeFirebaseTagInfo>();
        // The answers are given two frames to arrive before they are counted.
        Step(2);
        EXPECT_EQ(Answers<FirebaseCrashlyticsInitializedInfo>().size(), 1);
        EXPECT_EQ(Answers<AdjustInitializedInfo>().size(), 1);
        EXPECT_EQ(Answers<FirebaseTagInitializedInfo>().size(), 1);
    }

    template <class X>
    void Raise(const ValueOf<X>& value = {}) {
        container.Resolve<Subject<X>>().OnNext(value);
    }

    // The recorder subscribes only now, after the start-up, so it sees the answers that the stream
    // replays to a late subscriber.
    template <class Answer>
    std::vector<Answer> Answers() {
        return Recorder<Answer>(scene->Resolve<IObservable<Answer>>()).Values;
    }

    DesktopTagging& Tagging() { return container.Resolve<DesktopTagging>(); }
    DesktopAttribution& Attribution() { return container.Resolve<DesktopAttribution>(); }

    FakeApplication application;
    FakeMenus menus;
    RecordedEvents events;
    std::unique_ptr<Container> scene;

private:
    template <class... X>
    void BindSubjects() {
        (container.BindSubject<X>(), ...);
    }

    // There is no token for game_started_20, and the milestone test relies on that. Member
    // initializers run before the constructor's body, so the asset exists when it is bound there.
    std::shared_ptr<levels::CommonConfigAsset> tokens = levels::CommonConfigAsset::FromJson(R"({
        "adjust_event_First_Load": "first", "adjust_event_Ready": "ready", "game_started_10": "g10",
        "game_started_250": "g250", "fullscreen_ad_shown_250": "a250"})");
};

TEST(LevelTags, NameTheKindOfALevelAndTheLevelThatItRepeats) {
    const levels::LevelConfigData chest{.GoldenWordIndexes = {0}};
    const levels::LevelConfigData secret{.RiddleWord = u"WORD", .GoldenWordIndexes = {0}};
    // The samples build on one another: golden words alone make a chest, a riddle word as well
    // makes a secret, and hidden words on top make a mystery. So each richer kind must win over
    // the simpler ones, and the daily puzzle type over them all.
    levels::LevelConfigData mystery = secret;
    mystery.HiddenWordIndexes = {1};
    const std::pair<levels::LevelPtr, const char*> kinds[] = {
        {nullptr, "normal"},
        {Level(1), "normal"},
        {Level(1, chest), "chest"},
        {Level(1, secret), "secret"},
        {Level(1, mystery), "mystery"},
        {Level(1, mystery, levels::LevelType::DailyPuzzle), "daily_puzzle"}};
    for (const auto& [level, kind] : kinds) EXPECT_EQ(GetLatticeTypeFromLevelConfigData(level.get()), kind);

    // Only the last suffix goes, and only if digits end the identifier. The three below have no
    // such ending and stay whole.
    EXPECT_EQ(FirebaseTagHelper::StripLoopPostFixFromLevelId("a_loop_3_loop_12"), "a_loop_3");
    for (const char* id : {"a", "a_loop_", "a_loop_3_b"})
        EXPECT_EQ(FirebaseTagHelper::StripLoopPostFixFromLevelId(id), id);
}

TEST_F(Tags, StartUpGoesOnWhenTheSdksAreUnavailable) {
    // Set before Start, because the statuses are looked at during start-up. Start itself checks
    // that the steps still answer when the SDKs are missing.
    Tagging().Status = container.Resolve<DesktopCrashReporting>().Status = DependencyStatus::UnavailableMissing;
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre("Firebase not initialize correctly",
                                          "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(Answers<FirebaseCrashlyticsInitializedInfo>().at(0).Success);
    EXPECT_FALSE(container.Resolve<DesktopCrashReporting>().IsStarted);
    // The user is still passed to tagging, but the environment property is not set.
    EXPECT_THAT(Tagging().Calls, testing::AllOf(Contains("user ann"), Not(Contains("property environment=prod"))));
}

TEST_F(Tags, AnAttributionSdkThatCannotStartIsLeftAlone) {
    const Settings sound = settings;
    // An empty token, a secret that is not a number, and no SDK at all. Unbinding is not undone by
    // restoring the settings, so that fault has to come last.
    const std::function<void()> faults[] = {
        [&] { settings.Values["attribution.app_token"] = ""; },
        [&] { settings.Values["attribution.app_secret_long2"] = "hush-hush"; },
        [&] { container.Unbind<IAttributionSdk>(); },
    };
    for (const auto& breakIt : faults) {
        settings = sound;
        breakIt();
        Start();
        menus.TransitionToMenu(MenuType::SplashMenu);
        // Flipping the value makes it a real change in each round. Setting it to false would
        // change nothing in the second round, as the fake keeps its state.
        application.HasFocus.Set(!application.HasFocus.Value());
        Raise<TotalGameCountInfo>({10});
        Raise<ads::IAppLovinAdImpressionStream>();
        Tagging().PushTokens.OnNext("token");
        Wait(1);
        // One error per start is expected, and it must not show the token or the faulty secret,
        // both of which contain "hush".
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(testing::AllOf(StartsWith("[Adjust][Setup] "), Not(testing::HasSubstr("hush")))));
        EXPECT_THAT(Attribution().Calls, IsEmpty());
        // The first events were not sent, so no key may be stored for them.
        EXPECT_FALSE(PreferenceStore::HasKey("adjust_event_First_Load") ||
                     PreferenceStore::HasKey("adjust_event_Ready"));
    }
}

TEST_F(Tags, AttributionFollowsTheSessionAndSendsItsFirstEventsOnce) {
    Start();
    menus.TransitionToMenu(MenuType::LoadingMenu);
    // Losing the focus gives the "pause" below and regaining it the "resume".
    application.HasFocus.Set(false);
    application.HasFocus.Set(true);
    menus.TransitionToMenu(MenuType::InGameMenu);
    // The empty token must be dropped: one push call is expected, and the device token stays
    // "hush".
    for (const char* pushToken : {"hush", ""}) Tagging().PushTokens.OnNext(pushToken);
    Step();
    EXPECT_THAT(Attribution().Calls, ElementsAre("start Production", "event first", "remove uid", "add uid=ann",
                                                 "pause", "resume", "event ready", "push token"));
    EXPECT_EQ(Attribution().DeviceToken, "hush");
    EXPECT_EQ(Attribution().Config->AppToken, "hush");
    // The secret's identifier comes first and then its four numbers in order, with sign and size
    // intact.
    EXPECT_THAT(Attribution().Config->AppSecret, ElementsAre(1, 2, 3, -4, 5'000'000'000));

    Start();
    // The calls of the first scene are still in the list, so finding the two events once each
    // shows that the second start did not repeat them.
    EXPECT_THAT(Only(Attribution().Calls, "event"), ElementsAre("event first", "event ready"));
    const std::string log = ReadFile(PersistentDataPath(DesktopSdkLog::FileName));
    for (const char* line : {"attribution: event first\n", "tagging: property environment=prod\n",
                             "crash reporting: start\n", "monitoring: end of start-up\n"}) {
        EXPECT_THAT(log, testing::HasSubstr(line));
    }
    // The log names the calls but must leave out the app token, the push token and the secret's
    // numbers.
    EXPECT_THAT(log, Not(testing::AnyOf(testing::HasSubstr("hush"), testing::HasSubstr("5000000000"))));
}

TEST_F(Tags, TheAdIdIsAskedForUntilItIsKnown) {
    Attribution().HasReachedServer = false;
    Start();
    Wait(1);
    EXPECT_THAT(Only(events.Lines, "SetAdid"), IsEmpty());
    Attribution().HasReachedServer = true;
    Step(5);
    const std::string adid = Attribution().AdId();
    // Exactly one line is expected, so asking has to end once the identifier is known.
    EXPECT_THAT(Only(events.Lines, "SetAdid"), ElementsAre("SetAdid " + adid));
    EXPECT_THAT(Tagging().Calls, Contains("property adjust_adid=" + adid));
}

TEST_F(Tags, OnlyMilestonesAreSentAndOneWithoutATokenIsSkipped) {
    Start();
    // Of these counts 10, 20 and 250 are milestones. The neighbours 9, 11 and 249 are not, and
    // neither are 0 and 260, so being a multiple of ten is not enough.
    for (const int count : {0, 9, 10, 11, 20, 249, 250, 260}) Raise<TotalGameCountInfo>({count, Level(1)});
    // Only 250 counts here. Neither 10 nor 275 may send an event or complain of a missing token.
    for (const int count : {10, 250, 275}) Raise<TotalFullScreenAdShown>({count});
    EXPECT_THAT(Only(Attribution().Calls, "event"),
                ElementsAre("event first", "event g10", "event g250", "event a250"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Adjust] The event game_started_20 has no token"));
    // Tagging needs no token, so it gets game_started_20 too. The milestone of full-screen ads
    // goes to attribution alone.
    EXPECT_THAT(Only(Tagging().Calls, "event"),
                ElementsAre("event game_started_10 lattice_type=normal", "event game_started_20 lattice_type=normal",
                            "event game_started_250 lattice_type=normal"));
}

TEST_F(Tags, PropertiesAreSetWhenTheyChange) {
    Start();
    // An empty experiment sets no property, so only "b" shows up below.
    Raise<levels::AssignedABTestId>({});
    Raise<levels::AssignedABTestId>({"b", true});
    // The highest level rises to 4, ignores the lower 2 and the daily puzzle 9, and then rises to
    // 7.
    for (const levels::LevelPtr& level : {Level(4), Level(2), Level(9, {}, levels::LevelType::DailyPuzzle), Level(7)}) {
        Raise<levels::IGameCompletedStream>({.CompletedLevel = level, .Score = 12});
    }
    EXPECT_THAT(Only(events.Lines, "Set"),
                ElementsAre("SetUserId ann", "SetExperiment b", "SetDifficultyMax 4", "SetDifficultyMax 7"));
    EXPECT_EQ(events.Lines[2], "GameEnded l4 4 normal 12");

    // Lets the first values go out and clears them, so that the calls below come from the changes
    // alone.
    Wait(2);
    Tagging().Calls.clear();
    events.DiskError = true;
    events.Current = 5;
    Wait(3);
    // Three seconds bring one call per property, so unchanged values are not sent again. The last
    // unsent index goes out as well, although the test leaves it alone.
    EXPECT_THAT(Tagging().Calls, ElementsAre("property had_disk_error=1", "property current_batch_index=5",
                                             "property last_unsent_batch_index=0"));
}

TEST_F(Tags, AdsAreTaggedWithTheirNetworkPlaceAndRevenue) {
    Start();
    // The current menu is the place named in the two interstitial lines.
    menus.TransitionToMenu(MenuType::EndGameMenu);
    events.Lines.clear();
    const ads::AdUnitInfo ad{.AdInfo = {.AdNetwork = "net"}};
    Raise<ads::IAdBannerLoadedStream>({ad});
    Raise<ads::IAdInterstitialShownStream>(ad);
    Raise<menus::InterstitialOpportunityMissed>();
    using enum ads::AdRewardedResultType;
    Raise<ads::IAdRewardedResultStream>({ads::RewardedAdSourceType::PostShop, Completed, {}, ad});
    // A video that failed was not shown, so no display is expected for it. A skipped one does
    // count, with "-" for the network because it brings no ad data.
    Raise<ads::IAdRewardedResultStream>({ads::RewardedAdSourceType::InGameAd, Error});
    Raise<ads::IAdRewardedResultStream>({ads::RewardedAdSourceType::QuizTryAgain, Skipped});
    Raise<ads::IAppLovinAdImpressionStream>(
        {"unit", ads::AdType::Rewarded, "net", "slot", "place", "creative", 0.5, "exact"});

    EXPECT_THAT(events.Lines,
                ElementsAre("BannerDisplay ad_network=net", "InterstitialDisplay EndGameMenu ad_network=net",
                            "InterstitialOpportunityMissed EndGameMenu", "RewardedDisplay PostShop ad_network=net",
                            "RewardedDisplay QuizTryAgain ad_network=-",
                            "AdvertisementRevenueEvent unit rewarded 0.5 exact place net slot creative"));
    // The same impression reaches all three receivers: the event logger in the lines above,
    // attribution here and tagging below.
    EXPECT_EQ(Attribution().Calls.back(), "revenue applovin_max_sdk 0.5 USD network=net unit=unit placement=place");
    EXPECT_EQ(Tagging().Calls.back(),
              "event ad_impression ad_platform=AppLovin ad_source=net ad_unit_name=unit ad_format=rewarded value=0.5 "
              "currency=USD precision=exact");
}

TEST_F(Tags, TheCrashTesterReportsOnEverySixtyFirstFrame) {
    // The scene is built by hand with this controller alone, as it needs none of the steps of
    // Start.
    scene = std::make_unique<Container>(&container);
    BindController<CrashlyticsTester>(*scene);
    scene->Initialize();
    // A reference to the live list, so its size follows the frames that run below.
    const RecentLines& reports = container.Resolve<DesktopCrashReporting>().Reports;
    // Reports 61 frames apart fall on frames 1, 62 and 123. That makes two after 122 frames and a
    // third on the next.
    Step(122);
    EXPECT_EQ(reports.size(), 2);
    Step();
    EXPECT_EQ(reports.size(), 3);
}

}  // namespace
}  // namespace tessary::analytics
