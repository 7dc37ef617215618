/*
 * Runs daily missions in the real game against a configuration written by the test, and generic
 * missions in a bare container. For a daily mission, Configure replaces the configuration asset,
 * Launch reads it and entering a level starts the mission. Stars, words, time or levels then raise
 * its count, and reached steps are paid one after another while a level is open. Restarts and
 * clock changes check what the save keeps and when a run ends. The generic tests call the
 * controller directly and count its signals.
 */
#include <set>

#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "meta/missions/library/generic_missions.h"
#include "meta/missions/mission_presentation.h"
#include "meta/tests/goals_test.h"
#include "platform/testing/frame_test.h"

namespace tessary::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum MissionV2Type;

constexpr const char* SaveKey = "user_missionsV2_en_US";
// As the reward tests show, this pays ten coins; another "ct" with the same "rt" pays a different
// currency.
constexpr const char* TenCoins = R"({"rt":1,"rc":{"ct":1,"ca":10}})";

// Count is what this step adds to the ones before it, not a running total: steps of 2 and 5 make a
// mission of 7.
struct StepText {
    int Count;
    std::string Reward = TenCoins;
};

class DailyMission : public GoalsTest {
protected:
    /// One mission, from Monday to Wednesday.
    void Configure(MissionV2Type type, const std::vector<StepText>& steps) {
        // The doubled braces are literal JSON braces for the formatter, and the comma goes before
        // every step but the first. The step's own reward goes into "rcoins"; "rcol" is the same
        // ten coins throughout.
        std::string list;
        for (const auto& [count, reward] : steps)
            list +=
                fmt::format(R"({}{{"sc":{},"rcoins":{},"rcol":{}}})", list.empty() ? "" : ",", count, reward, TenCoins);
        ReplaceAsset(MissionsV2ConfigurationController::AssetKey,
                     fmt::format(R"({{"m":[{{"mt":{},"d":[1,2,3],"s":[{}]}}]}})", std::to_underlying(type), list));
    }

    // Use Configure and Launch separately when something has to happen before the first level is
    // entered.
    void Begin(MissionV2Type type, const std::vector<StepText>& steps) {
        Configure(type, steps);
        Launch();
        Enter();
    }

    // Goes through the balance, because a star mission counts what the balance gains and is not
    // told about stars directly.
    void Earn(int stars) { SetBalance(Currency::Stars, Balance(Currency::Stars) + stars); }
    int Progress() const { return Mission()->CompletedStepsCount; }
    std::string Flash() const { return Item("InGameMenu/IncrementMissionText").Get("text").AsString(); }

    /// A word that is only announced, as a game mode would.
    void Announce(gameplay_model::WordType type, std::u16string word) {
        Resolve<Subject<gameplay_model::WordPlayedSignal>>().OnNext({type, {std::move(word), {}}});
    }

    // Dismisses message boxes as they come up. An empty list of steps is not enough to stop on,
    // since a step is recorded as collected before its reward has finished showing; the game has
    // to be idle as well. A failed assertion here ends this helper but not the test that called
    // it.
    void SitThroughRewards() {
        ASSERT_TRUE(StepUntil([this] {
            if (CanTap("Foreground/MessageBox/GotItButton")) Click("Foreground/MessageBox/GotItButton");
            return Mission()->StepsToCollect().empty() && Resolve<gameplay_model::IGameActivityProvider>().IsGameIdle();
        }));
    }
};

TEST_F(DailyMission, TheShippedWeekHasEveryTypeOnceAndOnlyRewardsThatCanBeRevealed) {
    Launch();
    const auto& configuration = Resolve<MissionsV2ConfigurationController>();
    std::set<MissionV2Type> types;
    // These seven days cover each weekday once, and together they have to offer six different
    // types.
    for (int day = 1; day <= 7; ++day) {
        const MissionV2Configuration* mission = configuration.GetMissionConfFromDate(March(day));
        ASSERT_TRUE(mission) << day;
        types.insert(mission->MissionType);
        // Looking up by date and by type has to give the same object, so a type configured twice
        // would fail here.
        EXPECT_EQ(mission, configuration.GetMissionConfiguration(mission->MissionType));
        // The end of a run is exclusive: the mission runs on its start and one hour before its
        // end.
        EXPECT_TRUE(mission->RunsOn(mission->StartOfRun(March(day))) &&
                    mission->RunsOn(mission->EndOfRun(March(day)).AddHours(-1)));
        for (const MissionV2Step& step : mission->Steps) {
            EXPECT_NO_THROW(economy::GiftReveal({}, step.RewardCoins));
            // Play time is shown in whole minutes, so a step must not end in the middle of one.
            if (mission->MissionType == PlayDuration) EXPECT_EQ(step.StepCount % 60, 0);
        }
        EXPECT_THAT(configuration.GetMissionDescription(mission->MissionType), testing::Not(HasSubstr("{")));
    }
    EXPECT_EQ(types.size(), 6);
}

TEST_F(DailyMission, StepsReachedTogetherArePaidOneByOneAndCountAsOneMission) {
    // Four steps of 5 make a target of 20, each with a different reward, so every payment can be
    // told from the others.
    Begin(CollectStars, {{5},
                         {5, R"({"rt":4,"rc":{"t":2,"d":15}})"},
                         {5, R"({"rt":9,"rc":{"a":1}})"},
                         {5, R"({"rt":1,"rc":{"ct":3,"ca":2}})"}});
    const int coins = Balance(Currency::Coins);
    const int hints = Balance(Currency::BonusHint);

    // The 30 stars arrive at once and are counted in full, past the 20. The extra star then finds
    // the target reached and is ignored.
    Earn(30);
    Earn(1);
    EXPECT_EQ(Progress(), 30) << "a gain may pass the target, and then the counting stops";
    ASSERT_TRUE(StepUntil([this] { return Mission()->LastCollectedStepIndex == 0; }));
    EXPECT_EQ(Popup(), "DailyMissionRewardCollection");
    EXPECT_EQ(Balance(Currency::Coins), coins + 10) << "a step is paid in the frame that records it";
    EXPECT_EQ(Missions().TotalMissionsCompleted().Value(), 0);

    SitThroughRewards();
    // The coins are still up by ten and no more: the first step was not paid again while the other
    // three were.
    EXPECT_EQ(Balance(Currency::Coins), coins + 10);
    EXPECT_EQ(Balance(Currency::BonusHint), hints + 2);
    EXPECT_TRUE(Resolve<economy::ITimedDiscounts>().IsActive(economy::TimedDiscountType::RevealLetter));

    // The restart shows that the collected steps were saved: four steps are on record, but the
    // achievement counts one completed mission.
    Launch();
    EXPECT_TRUE(Mission()->AllStepsCollected());
    EXPECT_EQ(Missions().TotalMissionStepsCollected().Value(), 4);
    EXPECT_EQ(Achievements().CompletedStepsByType().at(AchievementType::DailyMissions), 1);

    Play(1);
    EXPECT_FALSE(IsVisible("EndGameMenu/Missions/Button"));
    EXPECT_FALSE(PreferenceStore::HasKey("EndGame_Mission_tutorial_shown")) << "the tutorial pointed at no button";
}

TEST_F(DailyMission, ALevelWonIsShownAtItsEndAndPaidInTheNext) {
    Configure(CompleteLevels, {{2}, {5}});
    Launch();
    Play(1);
    EXPECT_TRUE(PreferenceStore::HasKey("EndGame_Mission_tutorial_shown"));
    // The run ends at midnight after Wednesday, so shortly after 10:00 on Monday a little less
    // than 2 days and 14 hours remain.
    EXPECT_TRUE(Shows("02d 13h"));
    Play(1);
    Click("EndGameMenu/Missions/Button");
    Until("DailyMissionCurrentState");
    EXPECT_TRUE(Shows("Complete 7 levels") && Shows("2/7"));
    EXPECT_FALSE(PreferenceStore::GetBool("user_missionsV2_shown"));
    // The second win reaches the first step, but at the end of the level it is merely waiting; its
    // reward appears once the next level is open.
    EXPECT_THAT(Mission()->StepsToCollect(), ElementsAre(0));

    PlayUntil("Popup/DailyMissionRewardCollection");
    EXPECT_EQ(Menu(), "InGameMenu");
    SitThroughRewards();
    // Opens the same popup from within a level, after which the flag that was still unset above
    // has to be stored.
    Resolve<Subject<WantToShowDailyMissionCurrentStateFromInGame>>().OnNext();
    Until("DailyMissionCurrentState");
    EXPECT_TRUE(PreferenceStore::GetBool("user_missionsV2_shown"));
}

TEST_F(DailyMission, OnlyNewWordsOfTheRightKindCount) {
    using enum gameplay_model::WordType;
    for (const auto& [type, expected] : {std::pair(FindSpecificLengthWords, 2), {CollectBonusWords, 3}}) {
        Begin(type, {{10}, {10}});
        // The length mission wants six letters: ÉCLAIR and BANANA count, APPLE and APRICOT do not.
        // The accented letter has to count as one, or ÉCLAIR would be too long. The bonus mission
        // ignores ÉCLAIR, a regular word, and takes the other three.
        Announce(ValidWord, u"ÉCLAIR");
        for (const auto* word : {u"BANANA", u"APPLE", u"APRICOT"}) Announce(BonusWord, word);
        for (const auto repeat : {AlreadyPlayedValidWord, AlreadyPlayedBonusWord, WrongWord})
            Announce(repeat, u"BANANA");
        EXPECT_EQ(Progress(), expected);
        EXPECT_EQ(Flash(), "+1");
        Wait(1);
        // The icon fills towards the next step and not the whole mission, so two words make 0.2 of
        // the first 10 and not 0.1 of 20.
        EXPECT_NEAR(Item("InGameMenu/RewardsIcon").Get("missionProgress").AsNumber(), expected / 10.0, 1e-6);
    }
}

TEST_F(DailyMission, TimeCountsOnlyInAnUncoveredLevelAndReadsInWholeMinutes) {
    Begin(PlayDuration, {{3600}, {1800}});
    // Entering the level has already taken some time, so the count is compared with this value and
    // not with zero.
    const int before = Progress();
    Wait(5);
    EXPECT_EQ(Progress(), before + 5);

    OpenRewardsPopup();
    // Read after the popup is open, because the seconds spent on the way to it still count.
    const int paused = Progress();
    Wait(3);
    EXPECT_EQ(Progress(), paused);
    EXPECT_TRUE(Shows("Play for 90 minutes") && Shows("60") && Shows("90"));
    // The progress is well under a minute here, which is why the expected text can start with a
    // fixed 00m.
    EXPECT_TRUE(Shows(fmt::format("00m {:02}s / 90m 00s", paused)));
}

TEST_F(DailyMission, AMoonWordPaysItsLengthWhileItsMoonsFlyToTheHeader) {
    // The steps are long enough that one word does not reach the first of them, so no reward
    // interrupts the flight.
    Configure(CollectCrescentMoons, {{20}, {20}});
    Launch();
    Play(1);
    size_t marked = 0;
    int landings = 0;
    // Declared after the counters its subscriptions write to, so it is destroyed first and no
    // signal can reach a dead variable.
    DisposableBag watching;
    Resolve<IObservable<CrescentMoonsWordGeneratedSignal>>()
        .Subscribe([&](const CrescentMoonsWordGeneratedSignal& word) { marked = word.Exposers.size(); })
        .AddTo(watching);
    Resolve<IObservable<CrescentMoonCollectAnimationComplete>>().Subscribe([&] { ++landings; }).AddTo(watching);
    // Entering the level chooses and marks the moon word, so the subscriptions have to be in place
    // before this.
    Enter();
    ASSERT_GE(marked, 3);

    const int before = Progress();
    const Node sky = Item("InGame/WidthFirstCanvas/HeaderRoot/PauseRoot/MissionCrescentMoonsContainer");
    while (Progress() == before) Act();
    // One letter of the word carries no moon, so a word of four letters has three moons and still
    // pays 4.
    EXPECT_EQ(Progress() - before, marked + 1);
    ASSERT_EQ(sky.Children().size(), marked);
    const Node first = sky.Children().front();
    ASSERT_TRUE(
        StepUntil([&] { return (first.Position() - Item("InGameMenu/RewardsIcon").Position()).Length() < 60; }, 1));

    Wait(1.5);
    // The signal is sent once for the whole flight, not once for each moon.
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(sky.Children().empty());
    EXPECT_EQ(Flash(), fmt::format("+{}", marked + 1));
}

TEST_F(DailyMission, ItLastsThroughItsDaysThenTakesItsUncollectedStepsWithIt) {
    Begin(CollectStars, {{5}, {5}});
    LeaveByHomeButton();
    // Earned outside a level: the stars count and reach the first step of 5, but it stays
    // uncollected, which the end of this test depends on.
    Earn(7);

    Options.Now = March(3);
    Launch();
    ASSERT_TRUE(Mission());
    EXPECT_EQ(Progress(), 7) << "the balance that loads is no gain";
    EXPECT_EQ(Mission()->EndDate, March(4, 0));

    const int coins = Balance(Currency::Coins);
    // The clock reaches the end date while the game runs, so the mission has to notice it without
    // a restart. Its save is removed, and the step that was reached but not collected pays
    // nothing.
    SetClock(March(4, 0));
    Step(2);
    EXPECT_FALSE(Mission());
    EXPECT_FALSE(PreferenceStore::HasKey(SaveKey));
    Enter();
    EXPECT_FALSE(Mission()) << "none runs on Thursday";
    EXPECT_EQ(Balance(Currency::Coins), coins);
}

TEST_F(DailyMission, OnlyASoundSaveOfTheCurrentRunIsRestored) {
    struct Case {
        const char* Key;
        const char* Text;
        bool Restored;
    };
    // Stored under a key without the language. A save found there is still taken over, and the key
    // is gone afterwards.
    constexpr const char* monday =
        R"({"MissionType":5,"LastCollectedStepIndex":0,"CompletedStepsCount":6,"Date":"2027-03-01T09:00:00+00:00"})";
    Configure(CollectStars, {{5}, {5}});
    Options.Now = March(2);
    Launch();
    // With the clock on Tuesday, the first save belongs to Monday of the same run and is restored.
    // The second has the right type but dates from the week before, the third has a type that is
    // not configured, and the last does not parse.
    for (const auto& [key, text, restored] : {
             Case{"user_missionsV2", monday, true},
             Case{SaveKey, R"({"MissionType":5,"CompletedStepsCount":6,"Date":"2027-02-23T09:00:00+00:00"})", false},
             Case{SaveKey, R"({"MissionType":2,"CompletedStepsCount":6,"Date":"2027-03-02T09:00:00+00:00"})", false},
             Case{SaveKey, "{broken", false},
         }) {
        PrefsHelper::SetAndSaveString(key, text);
        Launch();
        EXPECT_EQ(Mission() != nullptr, restored) << text;
        EXPECT_FALSE(PreferenceStore::HasKey("user_missionsV2"));
    }
    // None of the rejected saves may leave a trace: the mission that starts now begins at zero.
    Enter();
    EXPECT_EQ(Progress(), 0);

    // The mission just started is valid and saved, yet raising the required level has to keep it
    // from coming back.
    Options.Config["mission_availability_min_level"] = "3";
    Launch();
    Enter();
    EXPECT_FALSE(Mission()) << "missions are locked again";
}

TEST_F(DailyMission, AStepWithoutARewardSwitchesMissionsOff) {
    // The reward type 77 is not known. The whole mission is dropped with one error at loading, so
    // a player cannot reach a step that has nothing to pay.
    Begin(CollectStars, {{5, R"({"rt":77,"rc":{}})"}});
    EXPECT_FALSE(Mission());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RewardCoins")));
}

TEST(MoonWord, HasFourToSevenLettersAndIsHalfAsOftenTheFirstOrLast) {
    SeededRandom random;
    // Three and eight letters are both out of range, so there is no word to choose and the result
    // is empty.
    EXPECT_FALSE(CrescentMoonHelper::ChooseMoonWord({u"CAT", u"ELEPHANT"}, random));
    std::map<std::u16string, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[*CrescentMoonHelper::ChooseMoonWord({u"CAT", u"WOLF", u"HORSE", u"GIRAFFE"}, random)];
    EXPECT_EQ(draws.size(), 3);
    EXPECT_NEAR(draws[u"WOLF"], 1000, 100);
    EXPECT_NEAR(draws[u"HORSE"], 2000, 100);
}

using GenericMissions = FrameTest;

TEST_F(GenericMissions, TheRunningOnesAreSavedAndCollectedOnce) {
    container.Install<MissionsInstaller<int>>();
    container.Initialize();
    auto& controller = container.Resolve<MissionsController<int>>();
    int updates = 0;
    int collections = 0;
    DisposableBag watching;
    container.Resolve<IMissionUpdatedStream<int>>().Subscribe([&] { ++updates; }).AddTo(watching);
    container.Resolve<IMissionCollectedStream<int>>().Subscribe([&] { ++collections; }).AddTo(watching);

    const auto former = std::make_shared<meta::Mission<int>>(1, 1, 50, 10);
    const auto current = std::make_shared<meta::Mission<int>>(2, 1, 50, 10);
    // The second call replaces the first set, so the controller no longer manages the former
    // mission, and collecting it below has no effect.
    controller.SetRunningMissions({{}, {former}});
    controller.SetRunningMissions({{}, {current}});
    // The current mission comes twice to show that a second Collect neither pays nor signals
    // again.
    for (const auto& mission : {former, current, current}) {
        mission->SetCompletedSteps(25);
        controller.Collect(*mission);
    }
    EXPECT_EQ(updates, 3) << "25 differs from the 10 it was cut to, so the second one tells too";
    EXPECT_EQ(collections, 1);
    EXPECT_FALSE(former->Collected());
    // The save holds the 10 that the total allows, not the 25 that was set.
    EXPECT_THAT(PreferenceStore::GetString("user_missions"),
                HasSubstr(R"("CompletedSteps":10,"DisplayedCompletedSteps":0,"Collected":true)"));
}

TEST_F(GenericMissions, ACountTellsWhenItDiffersFromTheOneHeldEvenIfTheTotalCutsItBack) {
    meta::Mission<int> mission(1, 1, 50, 10);
    int updates = 0;
    DisposableBag watching;
    mission.Subscribe([&] { ++updates; }).AddTo(watching);
    // The new count is compared with the held one before it is cut. 10 tells once and then stays
    // silent; 15 differs from 10, so it tells although 10 is held again; 3 is lower and is taken
    // as it is.
    for (const auto& [steps, told, held] : {std::tuple{10, 1, 10}, {10, 1, 10}, {15, 2, 10}, {3, 3, 3}}) {
        mission.SetCompletedSteps(steps);
        EXPECT_EQ(updates, told) << steps;
        EXPECT_EQ(mission.CompletedSteps(), held) << steps;
    }
}

TEST_F(GenericMissions, TheirLogIsSilentUntilADeveloperTurnsItOn) {
    container.Install<MissionsInstaller<int>>();
    container.Initialize();
    auto& controller = container.Resolve<MissionsController<int>>();
    const auto running = std::make_shared<meta::Mission<int>>(2, 1, 50, 10);
    controller.SetRunningMissions({{}, {running}});
    std::vector<std::string> lines;
    // Writes into the list above, so it must not outlive it; declared later, it is destroyed
    // earlier.
    const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    controller.Collect(*running);
    EXPECT_THAT(lines, testing::IsEmpty());

    // The flag is static and would stay on for later tests, so it is cleared before the checks.
    MissionsLogger::DebugIsActive = true;
    meta::Mission<int> unmanaged(3, 1, 50, 10);
    controller.Collect(unmanaged);
    // This mission was already collected while the log was silent, so the attempt now ends in the
    // message about a repeated collection.
    controller.Collect(*running);
    MissionsLogger::DebugIsActive = false;
    EXPECT_THAT(lines, ElementsAre("#MISSIONS# MissionController - We clicked on collect for the mission type : 3",
                                   "#MISSIONS# MissionController - This missions is not managed by the mission "
                                   "controller. How can it be ?",
                                   "#MISSIONS# MissionController - We clicked on collect for the mission type : 2",
                                   "#MISSIONS# MissionController - Trying to collect an already collected missions !"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace tessary::meta
