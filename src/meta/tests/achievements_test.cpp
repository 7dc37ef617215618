/*
 * Drives the achievements through the running game: how tiers are reached, shown, collected and
 * saved, in the achievements popup, the level's rewards popup and the goal shortcut. Most tests
 * replace the shipped tiers by a small set of star tiers, launch, and then set the star balance to
 * reach some of them. A second Launch within a test starts the game again on what was saved, which
 * is how persistence is checked. The last fixture needs no game and tests only how durations are
 * written.
 */
#include <set>

#include "framework/framework_installers.h"
#include "meta/achievements/next_goal.h"
#include "meta/tests/goals_test.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::meta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* GotIt = "Foreground/MessageBox/GotItButton";

// Keeps the order of the list, so the ElementsAre checks on it verify order as well as content.
std::vector<int> Ids(const IReadOnlyReactiveProperty<AchievementList>& tiers) {
    std::vector<int> ids;
    for (const TessaryAchievement& tier : tiers.Value()) ids.push_back(tier.Id);
    return ids;
}

class AchievementsTest : public GoalsTest {
protected:
    /// Three tiers of stars, out of order. The second names hints as its reward.
    void ConfigureStars(std::string_view thirdReward = R"({"rt":1,"rc":{"ct":1,"ca":300}})") {
        // Doubled braces are fmt's escape for single ones; the lone {} takes thirdReward. Tiers 1,
        // 2 and 3 ask for 10, 50 and 100 stars, so a balance of 60 reaches the first two. Tier 9
        // is of another kind and must not turn up among the stars. Tier 3 stands first in the
        // file, which makes it the front of Achievements().
        ReplaceAsset(AchievementsController::AssetKey, fmt::format(R"({{"a":[
            {{"id":3,"t":6,"sc":100,"rw":{}}},
            {{"id":1,"t":6,"sc":10,"rw":{{"rt":1,"rc":{{"ct":1,"ca":100}}}}}},
            {{"id":9,"t":13,"sc":1,"rw":{{"rt":1,"rc":{{"ct":1,"ca":1}}}}}},
            {{"id":2,"t":6,"sc":50,"rw":{{"rt":1,"rc":{{"ct":3,"ca":200}}}}}}]}})",
                                                                   thirdReward));
    }

    void OpenPopup() {
        Click("SplashMenu/BurgerMenuButton");
        Click("BurgerMenu/AchievementButton");
        Until("Achievements");
    }

    // Back is pressed again before every look, because the popup may ignore a press, as it does
    // just after a collect.
    void ClosePopup() {
        ASSERT_TRUE(StepUntil([this] {
            Back();
            return Popup().empty();
        }));
    }

    std::vector<int> Waiting() const { return Ids(Achievements().AchievementsWaitingToBeCollected()); }
    std::vector<int> Collected() const { return Ids(Achievements().CollectedAchievements()); }
    std::string HeaderIcon() const { return Item("InGameMenu/RewardsIcon").Get("look").AsString(); }
    bool ShowsSection(const std::string& name) const {
        return IsVisible("Popups/InGameRewardsPopup/" + name + "SectionExposer");
    }

    // Gives 0 when there is no goal, an id that no configured tier has. A goal that is present
    // must be a tier, not a mission, since its Achievement is dereferenced.
    int NextGoalId() const {
        const auto& goal = Resolve<AchievementAndDailyMissionSplashScreenShortcutController>()
                               .NextAchievementOrMissionToComplete()
                               .Value();
        return goal ? goal->Achievement->Id : 0;
    }
};

TEST_F(AchievementsTest, EveryShippedKindHasThreePayingTiersAndFollowsThePlayer) {
    Launch();
    EXPECT_EQ(Achievements().AchievementsByType().size(), 14);
    std::set<int> ids;
    for (const AchievementList& tiers : Achievements().AchievementsByType()) {
        EXPECT_EQ(tiers.size(), 3);
        EXPECT_TRUE(Resolve<IAssets>().HasPicture(IconInfoOf(tiers.front().Type)->TypeSprite));
        for (const TessaryAchievement& tier : tiers) {
            // The set spans all kinds, so insert fails on an id that is used twice anywhere, not
            // just within one kind.
            EXPECT_TRUE(ids.insert(tier.Id).second && tier.Coins() > 0 && tier.StepCount > 1) << tier.Id;
            EXPECT_FALSE(Achievements().GetAchievementDesc(tier).starts_with('*')) << tier.Id;
        }
        // The last theme tier must ask for exactly as many themes as the classic list holds; a
        // change to that list needs a matching change to the tier.
        if (tiers.front().Type == AchievementType::UnlockedTheme)
            EXPECT_EQ(tiers.back().StepCount, std::ssize(Resolve<ThemeList>(ClassicThemesId)));
    }
    EXPECT_THAT(Waiting(), IsEmpty());

    // At level 8 seven levels are behind the player, and Play(1) below makes the eight that
    // CompletedLevels expects. The four boosters count once each under PowerUps and again under
    // their own kinds: 2 + 1 + 1.
    SkipToLevel(8);
    for (const char* booster : {"RevealStartLetter", "RevealStartLetter", "TripleHint", "RevealWord"}) {
        WaitUntilIdle();
        Click(std::string("InGame/Bonus/") + booster);
    }
    // Read before Play, which finishes this level.
    const int words = static_cast<int>(Level().Words.size());
    Play(1);

    using enum AchievementType;
    const auto& counters = Achievements().CompletedStepsByType();
    // Only the first element spells out std::pair; the element type is deduced from it, and the
    // braced ones that follow are converted to it.
    for (const auto& [kind, expected] : {std::pair(Login, 1),
                                         {CompletedLevels, 8},
                                         {UnlockedTheme, 1},
                                         {Hint, 2},
                                         {TripleHint, 1},
                                         {MagicWand, 1},
                                         {PowerUps, 4},
                                         {Stars, Balance(Currency::Stars)}})
        EXPECT_EQ(counters.at(kind), expected) << std::to_underlying(kind);
    EXPECT_NEAR(counters.at(UniqueWords), words, 1);
    EXPECT_GT(counters.at(GameTime), 0);
    EXPECT_GE(counters.at(LexicalIQ), 80);
}

TEST_F(AchievementsTest, AMedalCatchesUpThenPaysCoinsOnceAndForAll) {
    ConfigureStars();
    Launch();
    const int coins = Balance(Currency::Coins);
    // 60 stars pass the tiers at 10 and 50 and leave the one at 100 short.
    SetBalance(Currency::Stars, 60);
    EXPECT_THAT(Waiting(), ElementsAre(1, 2));
    EXPECT_TRUE(IsVisible("SplashMenu/BurgerMenuButton/Picto"));

    OpenPopup();
    ASSERT_TRUE(StepUntil([this] { return IsVisible("AchievementRow"); }));
    // Medals stand in the order of their step counts, whatever the order in the file, so the third
    // is the 100-star tier.
    const Node gold = Item("AchievementRow").FindAll("medals").at(2);
    const Node bar = gold.Find("bar");
    // The bar has two fills: "value" is what was shown before and must stay put, while "gain"
    // grows to the current count, here 60/100 = 0.6.
    const double owned = bar.Get("value").AsNumber();
    std::vector<double> fills;
    for (int frame = 0; frame < 150; ++frame) {
        EXPECT_EQ(bar.Get("text").AsString(), "60/100") << "the count is current from the first frame";
        fills.push_back(bar.Get("gain").AsNumber());
        Step();
    }
    EXPECT_LT(fills.front(), 0.3) << "the bar starts from what was last shown";
    EXPECT_DOUBLE_EQ(fills.back(), 0.6);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_LE(owned, fills.front());
    EXPECT_EQ(bar.Get("value").AsNumber(), owned) << "what was shown before keeps its own colour";
    Wait(1);
    // Full bars do not free the buttons at once: a second later they still refuse a tap, and one
    // more second is needed.
    EXPECT_FALSE(CanTap("AchievementCollectButton"));
    Wait(1);
    // The second button belongs to tier 2, which pays 200 coins. The Back that follows at once
    // must be ignored, so the popup is still open half a second later.
    Click("AchievementCollectButton@1");
    EXPECT_EQ(Balance(Currency::Coins), coins + 200);
    Back();
    EXPECT_FALSE(CanTap("AchievementCollectButton"));
    Wait(0.5);
    EXPECT_EQ(Popup(), "Achievements");
    ClosePopup();

    Launch();
    EXPECT_THAT(Collected(), ElementsAre(2));
    EXPECT_THAT(Waiting(), ElementsAre(1));
    OpenPopup();
    EXPECT_TRUE(Shows("50 stars"));
    ASSERT_TRUE(CanTap("AchievementCollectButton")) << "what was shown before does not animate again";
    Click("AchievementCollectButton");
    EXPECT_TRUE(Shows("Collect 100 stars")) << "the row moves on to its next goal";
    ClosePopup();
    // Collecting a tier for the second time pays nothing: the balance stays at 200 + 100 = 300
    // above the start.
    Achievements().Collect(Achievements().CollectedAchievements().Value().front());
    EXPECT_EQ(Balance(Currency::Coins), coins + 300);
    EXPECT_FALSE(IsVisible("SplashMenu/BurgerMenuButton/Picto"));

    Achievements().SetCompletedAchievementsAsNonCollected();
    SetBalance(Currency::Stars, 61);
    EXPECT_THAT(Waiting(), ElementsAre(2));
}

TEST_F(AchievementsTest, ThePopupIsMadeWhileTheBurgerMenuStandsOpenAndGoesWithItUnlessOpened) {
    ConfigureStars();
    Launch();
    SetBalance(Currency::Stars, 60);
    // The second visit shows that a popup let go with the menu is made afresh the next time.
    for (int visit = 0; visit < 2; ++visit) {
        Click("SplashMenu/BurgerMenuButton");
        Wait(1);
        EXPECT_TRUE(Item("Popup/Achievements")) << "made ahead, on visit " << visit;
        // The popup exists by now, but its rows must not be seen before it is opened.
        EXPECT_FALSE(IsVisible("AchievementRow"));
        Back();
        Wait(1);
        EXPECT_FALSE(Item("Popup/Achievements")) << "let go with the menu, on visit " << visit;
    }

    for (int opening = 0; opening < 2; ++opening) {
        Click("SplashMenu/BurgerMenuButton");
        Wait(1);
        Click("BurgerMenu/AchievementButton");
        ASSERT_TRUE(StepUntil([this] { return IsVisible("AchievementRow"); }));
        const Node bar = Item("AchievementRow").FindAll("medals").at(2).Find("bar");
        EXPECT_EQ(bar.Get("text").AsString(), "60/100");
        // Checked on the first opening only: closing the popup stores 60 as shown, so the second
        // has nothing to catch up from.
        if (opening == 0) EXPECT_LT(bar.Get("gain").AsNumber(), 0.3) << "the rows made ahead still catch up";
        Wait(3);
        EXPECT_DOUBLE_EQ(bar.Get("gain").AsNumber(), 0.6);
        ClosePopup();
    }
}

TEST_F(AchievementsTest, ACollectKeepsWhatWasCollectedAndTheClosedPopupWhatItShowed) {
    ConfigureStars();
    Launch();
    SetBalance(Currency::Stars, 60);
    // The result of find is dereferenced unchecked, so the id must be one of the configured tiers.
    const auto lastShown = [this](int id) {
        return Achievements().LastDisplayedCompletedSteps(
            *std::ranges::find(Achievements().Achievements(), id, &TessaryAchievement::Id));
    };
    OpenPopup();
    Wait(5);
    Click("AchievementCollectButton@1");
    // The running game already knows that 60 was shown, but this is stored only when the popup
    // closes. The relaunch below therefore keeps the collected tier and falls back to 0 for the
    // steps shown.
    EXPECT_EQ(lastShown(3), 60);

    Launch();
    EXPECT_THAT(Collected(), ElementsAre(2));
    EXPECT_EQ(lastShown(3), 0) << "the popup never closed";
    // This time the popup is closed before the relaunch, and the 60 survives.
    OpenPopup();
    ClosePopup();
    Launch();
    EXPECT_EQ(lastShown(3), 60);
}

TEST_F(AchievementsTest, TheListScrollsToItsLastRowAndLeavesOutALockedWordIq) {
    Launch();
    OpenPopup();
    bool sawIq = false;
    bool sawDuration = false;
    // The two flags gather what appears at any notch, since a row scrolls out of view again.
    // "Magician" is looked for only after the last notch, which proves that the list reached its
    // end.
    for (int notch = 0; notch < 30; ++notch) {
        Scroll({270, 600}, -1);
        sawIq |= Shows("Mastermind");
        sawDuration |= Shows("0m/10h");
    }
    EXPECT_TRUE(Shows("Magician") && sawDuration);
    EXPECT_FALSE(sawIq);
}

TEST_F(AchievementsTest, APlayTimeTooLongForOneLineTakesTwoInEveryBarOfItsRow) {
    Options.Locale = "de_DE";
    Options.Config["quiz_min_level"] = "9999";
    // Kind 17 counts seconds of play: the tiers are 1, 10 and 50 hours. The star tiers make a
    // second row, whose short texts must stay on one line.
    ReplaceAsset(AchievementsController::AssetKey, R"({"a":[
        {"id":1,"t":17,"sc":3600,"rw":{"rt":1,"rc":{"ct":1,"ca":30}}},
        {"id":2,"t":17,"sc":36000,"rw":{"rt":1,"rc":{"ct":1,"ca":100}}},
        {"id":3,"t":17,"sc":180000,"rw":{"rt":1,"rc":{"ct":1,"ca":250}}},
        {"id":4,"t":6,"sc":250,"rw":{"rt":1,"rc":{"ct":1,"ca":30}}},
        {"id":5,"t":6,"sc":2000,"rw":{"rt":1,"rc":{"ct":1,"ca":100}}},
        {"id":6,"t":6,"sc":10000,"rw":{"rt":1,"rc":{"ct":1,"ca":250}}}]})");
    Launch();
    Enter();
    // 273 seconds, or 4 minutes 33, so that the time has both minutes and seconds and its German
    // text is long.
    Wait(4 * 60 + 33);
    Play(1);
    Launch();
    OpenPopup();
    ASSERT_TRUE(StepUntil([this] { return IsVisible("AchievementRow@1"); }));

    for (const char* row : {"AchievementRow@0", "AchievementRow@1"}) {
        // The row is recognized by its title, so the checks do not depend on which of the two
        // comes first.
        const bool playTime = Item(row).Get("title").AsString() == "Die Zeit verfliegt";
        for (const Node& medal : Item(row).FindAll("medals")) {
            const Node bar = medal.Find("bar");
            const Node text = bar.Find("label");
            const std::string seen = bar.Get("text").AsString();
            EXPECT_EQ(text.Get("lineCount").AsNumber(), playTime ? 2 : 1) << seen;
            // A width within the label's own means that wrapping was enough and no word sticks
            // out.
            EXPECT_LE(text.Get("contentWidth").AsNumber(), text.Size().X) << seen;
            EXPECT_GE(text.Get("x").AsNumber(), bar.Get("radius").AsNumber()) << seen << " reaches into the least fill";
            if (playTime) EXPECT_THAT(seen, HasSubstr("Sek./")) << "minutes and seconds, as after a level or two";
        }
    }
}

TEST_F(AchievementsTest, BrokenContentNeitherStopsTheGameNorCostsTheSave) {
    // The third tier gets a reward that cannot be paid in coins. It is reported by id, yet the
    // tier stays in the list.
    ConfigureStars(R"({"rt":2,"rc":{"id":4}})");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Achievement 3")));
    const int coins = Balance(Currency::Coins);
    // The front is tier 3, the one with the broken reward. Collecting it pays nothing but still
    // marks it as collected, which the end of this test relies on.
    Achievements().Collect(Achievements().Achievements().front());
    EXPECT_EQ(Balance(Currency::Coins), coins);

    // With no readable tiers at all, the game must still launch and the popup open and close.
    ReplaceAsset(AchievementsController::AssetKey, "{broken");
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(AchievementsController::AssetKey)));
    OpenPopup();
    ClosePopup();

    ConfigureStars();
    Launch();
    // The mark on tier 3 outlived a launch in which the tier was not known, so that launch did not
    // drop it from the save.
    EXPECT_THAT(Collected(), ElementsAre(3));
}

TEST_F(AchievementsTest, TheNextGoalIsTheNearestTierThatIsNotReached) {
    ConfigureStars();
    Launch();
    // A tier counts as reached at exactly its step count: 99 stars still lead to tier 3, 100 leave
    // no goal. Tiers reached but not collected are passed over, as 20 stars point to tier 2 while
    // tier 1 waits.
    for (const auto& [stars, id] : {std::pair(0, 1), {20, 2}, {99, 3}, {100, 0}}) {
        SetBalance(Currency::Stars, stars);
        EXPECT_EQ(NextGoalId(), id) << stars;
    }
}

TEST_F(AchievementsTest, WithEveryTierCollectedEachLookSaysThereIsNoGoal) {
    ConfigureStars();
    Launch();
    SetBalance(Currency::Stars, 60);
    ASSERT_EQ(NextGoalId(), 3);
    const Recorder published(
        Resolve<AchievementAndDailyMissionSplashScreenShortcutController>().NextAchievementOrMissionToComplete());
    // Collect does not ask whether a tier is reached: tier 3 is marked too, at 60 of 100 stars.
    for (const TessaryAchievement& tier : Achievements().Achievements()) Achievements().Collect(tier);
    for (int look = 0; look < 2; ++look) {
        // The count of published values must grow on each look, though the value stays empty. An
        // observer is told again even when nothing differs from the last time.
        const size_t before = published.Values.size();
        OpenPopup();
        ClosePopup();
        Step(2);
        EXPECT_GT(published.Values.size(), before) << look;
        EXPECT_FALSE(published.Values.back().has_value()) << look;
    }

    // A tier that is offered again becomes the goal again, though it was the goal before.
    Achievements().SetCompletedAchievementsAsNonCollected();
    EXPECT_EQ(NextGoalId(), 3);
}

TEST_F(AchievementsTest, TheHeaderOffersTiersThatAreCollectedWithoutLeavingTheLevel) {
    ConfigureStars();
    Launch();
    Enter();
    EXPECT_EQ(HeaderIcon(), "Mission");
    const int coins = Balance(Currency::Coins);

    // Two tiers now wait, which changes the header's icon and brings up a message box; the level
    // takes no input while that is open.
    SetBalance(Currency::Stars, 60);
    Until(GotIt);
    EXPECT_EQ(HeaderIcon(), "DailyReward");
    EXPECT_FALSE(Resolve<gameplay_model::IGameActivityProvider>().IsGameInteractable());
    OpenRewardsPopup();
    EXPECT_TRUE(PreferenceStore::GetBool("InGameRewards_Gift_Tutorial_Shown"));
    EXPECT_FALSE(IsVisible("InGameMenu/RewardsIcon"));

    Click("AchievementSectionContent1>CollectButton");
    // Pressed right after a collect, Back must not close the popup: the second tier's button is
    // out of reach for a while, then can be tapped in the same popup.
    Back();
    EXPECT_FALSE(CanTap("AchievementSectionContent2>CollectButton"));
    ASSERT_TRUE(StepUntil([this] { return CanTap("AchievementSectionContent2>CollectButton"); }));
    EXPECT_FALSE(IsVisible("AchievementSectionContent1"));
    EXPECT_EQ(Balance(Currency::Coins), coins + 100);

    // Tier 2 is collected through the controller, not by its button, so the open popup has to
    // follow the change by itself.
    Achievements().Collect(Achievements().AchievementsWaitingToBeCollected().Value().front());
    EXPECT_FALSE(IsVisible("AchievementSectionContent2")) << "it was collected elsewhere";
    ClosePopup();
    EXPECT_EQ(HeaderIcon(), "Mission");
}

TEST_F(AchievementsTest, TheRewardsPopupMakesItsBlocksOnlyWhileItIsOpen) {
    ConfigureStars();
    Launch();
    Enter();
    SetBalance(Currency::Stars, 60);
    Until(GotIt);
    // The section itself outlives every opening, so this node stays usable; only its children come
    // and go.
    const Node section = Item("Popups/InGameRewardsPopup/AchievementsSectionExposer");
    EXPECT_TRUE(section.Children().empty());

    for (int opening = 0; opening < 2; ++opening) {
        OpenRewardsPopup();
        EXPECT_TRUE(CanTap("AchievementSectionContent1>CollectButton"));
        EXPECT_TRUE(CanTap("AchievementSectionContent2>CollectButton"));
        ASSERT_TRUE(StepUntil([this] { return CanTap("Popups/InGameRewardsPopup/BackButton"); }));
        Back();
        ASSERT_TRUE(StepUntil([this] { return Popup().empty(); }));
        // The blocks may go a little after the popup is reported closed, hence two more frames
        // before counting.
        Step(2);
        EXPECT_TRUE(section.Children().empty());
    }
    // Opening and closing alone collects nothing.
    EXPECT_EQ(Waiting(), (std::vector{1, 2}));
}

TEST_F(AchievementsTest, TheRewardsPopupCountsDownToWhatIsStillLocked) {
    // Puts missions out of reach for the whole test, so their content must stay hidden.
    Options.Config["mission_availability_min_level"] = "99";
    // At level 6 five levels are done, which gives the 5 in each of the three countdowns.
    StartAtLevel(6);
    EXPECT_EQ(HeaderIcon(), "Achievement");
    OpenRewardsPopup();
    EXPECT_TRUE(Shows("5/7") && Shows("5/20") && Shows("5/25"));
    EXPECT_FALSE(ShowsSection("NextQuiz") || ShowsSection("LeaderboardPeriodReward"));
    EXPECT_FALSE(IsVisible("Popups/InGameRewardsPopup/Mission/ContentExposer"));

    // With 23 levels done, the goals at 7 and 20 are passed and their countdowns gone, while the
    // one at 25 still stands.
    SkipToLevel(24);
    OpenRewardsPopup();
    EXPECT_FALSE(ShowsSection("DailyPuzzleUnlock") || ShowsSection("QuizUnlock"));
    EXPECT_TRUE(ShowsSection("NextQuiz") && ShowsSection("LeaderboardUnlock"));
}

TEST_F(AchievementsTest, TheShortcutShowsATierOrTheMissionAndLeadsToIt) {
    ConfigureStars();
    Launch();
    Enter();
    // The view is made by hand from its template, so the test decides what it shows rather than
    // the game.
    const Node view = Template::Named("GoalShortcut").Instantiate(Item("InGameMenu"));
    view.Set("objectName", "Shortcut");
    view.SetPosition({0, 0});
    auto& shortcut = view.Component<AchievementAndDailyMissionSplashScreenShortcutExposer>();
    std::vector<std::string> opened;
    // Declared after opened, and so destroyed before it: the subscriptions end while the vector
    // they write to still exists.
    DisposableBag watching;
    shortcut.GoToAchievements.Subscribe([&] { opened.emplace_back("tier"); }).AddTo(watching);
    shortcut.GoToMission.Subscribe([&] { opened.emplace_back("mission"); }).AddTo(watching);

    // 120 steps on the 100-star tier make it a reached one, so the view offers "Collect".
    shortcut.SetAchievement(Achievements().Achievements().front(), 120);
    Step();
    EXPECT_TRUE(Shows("Collect 100 stars") && Shows("Collect"));
    Tap(ToPixels(view.Position()));
    Wait(0.5);
    // The same view is switched from the tier to the mission; a tap must now raise GoToMission and
    // no longer GoToAchievements.
    shortcut.SetMission(Mission());
    Step();
    EXPECT_TRUE(Shows("Find bonus words") && Shows("0 / 30"));
    Tap(ToPixels(view.Position()));
    Wait(0.5);
    EXPECT_THAT(opened, ElementsAre("tier", "mission"));
}

class AchievementDuration : public GameTest {
protected:
    void SetUp() override {
        // An empty scene with only the device and localization installed is enough, as
        // ConvertTimespan takes the localization as an argument.
        StartScene("import QtQuick\nItem {}", [](Container& container) {
            container.Install<DesktopDeviceInstaller>();
            container.Install<framework::TessaryLocalizationInstaller>();
        });
    }

    std::string In(const std::string& language, int seconds) {
        auto& localization = Resolve<framework::ILocalizationManager>();
        // The texts are loaded anew on each call, so every case runs in its own language whatever
        // the one before it used.
        localization.LoadFromString(language, Resolve<IAssets>().Read("localization.csv").value());
        return ConvertTimespan(seconds, localization);
    }
};

// Hours never roll over into days: 90061 seconds are 25 h 1 m 1 s, and the seconds are dropped as
// the third unit. A smaller unit that is zero is left out, so 3600 gives "1h", but minutes stay in
// front of seconds even at zero, as in "0m 45s".
TEST_F(AchievementDuration, ShowsItsTwoLargestUnitsInTheLanguagesOwnWords) {
    const struct {
        const char* language;
        int seconds;
        const char* text;
    } cases[] = {
        {"en_US", 0, "0m"},
        {"en_US", 45, "0m 45s"},
        {"en_US", 60, "1m"},
        {"en_US", 3600, "1h"},
        {"en_US", 3725, "1h 2m"},
        {"en_US", 90061, "25h 1m"},
        // A number and its unit never part at the end of a line.
        {"de_DE", 609, "10\u00a0Min. 9\u00a0Sek."},
        {"de_DE", 36000, "10\u00a0Std."},
        {"fr_FR", 3725, "1\u00a0h 2\u00a0min"},
        {"nl_NL", 3600, "1\u00a0uur"},
        {"da_DK", 45, "0\u00a0min 45\u00a0s"},
    };
    for (const auto& [language, seconds, text] : cases) EXPECT_EQ(In(language, seconds), text) << language;
}

}  // namespace
}  // namespace tessary::meta
