/*
 * Drives the leaderboard menu from the home screen through its possible outcomes: the ranked list,
 * the invitation to play, the countdown between periods, the result and the error popup. What the
 * menu shows follows from the player's score, the clock and the server's schedule, which the tests
 * set first, often relaunching so that the game reads them afresh. Faults are laid on single
 * request paths to break one stage of loading at a time. Tests that provoke errors collect them
 * with TakeErrors, several of them to check the text.
 */
#include "backend/user/avatars.h"
#include "ingame/flow/current_level.h"
#include "leaderboard/menu/internal/leaderboard_rows.h"
#include "leaderboard/prestige/prestige_gauge.h"
#include "leaderboard/tests/leaderboard_test.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "menus/navigation/menu_state.h"

namespace tessary::leaderboard {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LeaderboardMenuTest : public LeaderboardTest {
protected:
    // These are the models behind the list, so they also cover rows that are scrolled out of view.
    const auto& Rows() const { return Resolve<LeaderboardRankedRecycler>("LeaderboardMenu/List").Data(); }
    int MaxGauge() const { return Resolve<ILeaderboardCurrentPrestigePointsMaxGaugeProvider>().GetMaxGauge(); }
};

TEST_F(LeaderboardMenuTest, ListsTheGroupAndLeadsFromThePlayersRowToTheProfile) {
    Launch();
    Score(1);
    // Checked before the menu opens, so that the preference read further down is known to have
    // been written by this visit.
    EXPECT_FALSE(Resolve<LeaderboardTutorialService>().LeaderboardShown());
    OpenMenu();
    Until(OwnRow);
    Wait(0.5);

    EXPECT_EQ(Rows().size(), 30U);
    EXPECT_EQ(Rows().front().RewardsType1Count, 100);
    EXPECT_TRUE(Shows("March 2027"));
    EXPECT_TRUE(Shows("Current round ends in 03d 13h"));
    EXPECT_EQ(MaxGauge(), 420);
    // The key ends in the language code, so the tutorial is remembered for each language by
    // itself.
    EXPECT_EQ(PreferenceStore::GetInt("leaderboard_tutorial_shownen_US"), 1);

    Tap(OwnRow);  // Far down the list, so only its sticky copy can be in reach.
    Until("ProfileMenu");
    // The gauge's maximum holds only while the menu is open: 420 inside it, back to 0 after
    // leaving for the profile.
    EXPECT_EQ(MaxGauge(), 0);

    TapWhenReady("ProfileMenu/EditNameButton");
    Wait(0.3);
    Type("Robin\n");
    Wait(1);
    TapWhenReady("ProfileMenu/BackButton");
    Until("SplashMenu");
    // Opening the menu again shows that the list picks up the new name.
    OpenMenu();
    Until(OwnRow);
    Wait(0.5);
    EXPECT_TRUE(Shows("Robin"));
}

TEST_F(LeaderboardMenuTest, ThePlayersRowIsWhiteOnVioletAndEveryOtherBlackOnWhite) {
    Launch();
    Score(WinningScore);
    OpenMenu();
    Until(OwnRow);
    Wait(0.5);
    const auto& list = Resolve<LeaderboardRankedRecycler>("LeaderboardMenu/List");
    // Gathers the colours of the five texts in a row, so that one wrong text is enough to fail the
    // check.
    const auto textColours = [](const Node& row) {
        std::vector<Color> colours;
        for (const char* text : {"rankText", "displayNameText", "rewardsType1Text", "rewardsType2Text", "scoreText"})
            colours.push_back(row.Find(text).GetColor());
        return colours;
    };
    const Color white{1, 1, 1}, black{0, 0, 0};
    // Both stand on a medal: the player first, a rival second.
    ASSERT_TRUE(list.RowOf(0).Get("own").AsBool());
    EXPECT_THAT(textColours(list.RowOf(0)), testing::Each(white));
    // Index 1 is the second place with its medal, and index 5 is a row further down. The two may
    // differ in decoration but not in text colour.
    for (const int rival : {1, 5}) EXPECT_THAT(textColours(list.RowOf(rival)), testing::Each(black)) << rival;
}

TEST_F(LeaderboardMenuTest, EachLanguageHasItsOwnLeague) {
    Launch();
    Score(1);
    TapWhenReady("SplashMenu/BurgerMenuButton");
    TapWhenReady("BurgerMenu/OptionsButton");
    TapWhenReady("PauseMenu/LanguageButtonRoot");
    TapWhenReady("LanguagePanelMenu/Row@1");
    // Keeps the next score unanswered while the language change reloads the scenes. The late
    // request must not carry the old league into the new one.
    Services().SetFault(Fault::Silent, "/Leaderboard/AddScore");
    Score(2);  // Still on its way when the scenes reload.
    TapWhenReady("Popup/Choice/AcceptButton");
    Until("SplashMenu");
    Services().SetFault(Fault::None);

    OpenMenu();
    // The play button is the invitation for a player without a score. Its presence shows that the
    // stars booked under the first language don't count here.
    Until("LeaderboardMenu/PlayButton");
    EXPECT_TRUE(Shows("Mars 2027"));
}

TEST_F(LeaderboardMenuTest, InvitesAPlayerWithoutAScoreToTheNextLevel) {
    UnlockAt(2);
    Launch();
    SkipToLevel(3);
    Resolve<IProfileSetNameThenWelcomePackTutorialService>().SetTutorialAlreadyShown();
    PlayUntil("InGameMenu/HomeButton");
    // Goes to the menu straight from the level, without passing the home screen. The button must
    // then lead to the level the player was at, index 3.
    Resolve<menus::ICurrentMenuStateController>().TransitionToMenu(menus::MenuType::LeaderboardMenu);

    TapWhenReady("LeaderboardMenu/PlayButton");
    Until("InGameMenu");
    EXPECT_EQ(Resolve<ingame::CurrentLevelConfigProvider>().Level().LevelIndex(), 3);
}

TEST_F(LeaderboardMenuTest, RowsSurviveWhatOtherPlayersSend) {
    Launch();
    Score(1);
    // The reward for rank 1 is not JSON and must become 0 and 0. Rank 2 names one of its two
    // amounts, so the other becomes 0.
    AnswerOk("/Config/GetReward", R"({"i":[{"rk":1,"rw":"not json"},{"rk":2,"rw":"{\"r1a\":5}"}]})");
    // Halves round to the even neighbour: 13.5 becomes 14 and 12.5 becomes 12. Rounding up would
    // give 13 for the second.
    AnswerOk("/Leaderboard/GetCurrentGroup", R"({"s":1,"gs":[{"uid":"a","s":13.5},{"uid":"b","s":12.5}]})");
    // User "b" is left out on purpose, so that row has to fall back on the default name and
    // picture for its id.
    AnswerOk("/UserProfile/GetUsersInfo", R"({"u":[{"uid":"a","n":"<b>Bold</b>","p":"file:///etc/passwd"}]})");
    OpenMenu();
    Until("LeaderboardMenu/List");

    const auto& defaults = Resolve<ProfileDefaultUserInfoService>();
    EXPECT_THAT(Rows(), testing::ElementsAre(
                            leaderboard_bundle::RankedItemModel{1, 14, 0, 0, "<b>Bold</b>", "file:///etc/passwd"},
                            leaderboard_bundle::RankedItemModel{2, 12, 5, 0, defaults.GetDefaultProfileName("b"),
                                                                defaults.GetDefaultProfilePictureId("b")}));
    const Node row = Resolve<LeaderboardRankedRecycler>("LeaderboardMenu/List").RowOf(0);
    // The name keeps its tags in the model and is drawn literally. The picture path is likewise
    // kept, but no avatar is set from it.
    EXPECT_EQ(row.Find("displayNameText").Get("textFormat").AsInt(), 0) << "plain text";
    EXPECT_EQ(row.Find("profilePicture").Get("avatar").AsString(), "");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("no avatar")));

    const auto& avatarOrDefault = Resolve<backend::GetAvatarOrDefaultFunc>();
    EXPECT_EQ(avatarOrDefault("Pets_02", {}).Result(), "Pets_02");
    // An empty id and a name that is no avatar both end at the default picture, while "Pets_02"
    // above is returned as it is.
    for (const char* id : {"", "coin"}) EXPECT_EQ(avatarOrDefault(id, {}).Result(), "Default_01") << id;
}

TEST_F(LeaderboardMenuTest, CountsDownAGapInTheCalendar) {
    Launch();
    for (const auto& [schedule, message] : {std::pair{Schedule::BetweenSeasons, "The next season starts in"},
                                            std::pair{Schedule::BetweenPeriods, "The next round starts in"}}) {
        Services().SetSchedule(schedule);
        // The relaunch makes the game read the new schedule. The menu is left at the end of each
        // turn, so the next one starts from home.
        Relaunch();
        OpenMenu();
        EXPECT_TRUE(StepUntil([&] { return Shows(message); })) << message;
        EXPECT_TRUE(PrestigeBar().IsActive());
        Wait(0.5);
        Back();
        Until("SplashMenu");
    }
}

TEST_F(LeaderboardMenuTest, WithoutAnySeasonItSaysSoAndLeaves) {
    Launch();
    Services().SetSchedule(Schedule::NoSeasons);
    Relaunch();
    OpenMenu();
    Until("LeaderboardNoSeason");
    TapWhenReady("LeaderboardNoSeasonPopUp/TapToContinue");
    Until("SplashMenu");
}

TEST_F(LeaderboardMenuTest, ReopensWhenTheNextPeriodOrSeasonStarts) {
    const std::pair<Schedule, DateTime> gaps[]{{Schedule::BetweenPeriods, EndOfFirstPeriod},
                                               {Schedule::BetweenSeasons, {2027, 3, 29}}};
    Launch();
    for (const auto& [schedule, start] : gaps) {
        Services().SetSchedule(schedule);
        // Twenty seconds before the start leaves time to relaunch and see the countdown, and is
        // short enough to wait out.
        SetClock(start.AddSeconds(-20));
        Relaunch();
        OpenMenu();
        Wait(3);
        EXPECT_FALSE(IsVisible("LeaderboardMenu/PlayButton"));
        // The server changes its calendar while the menu is open. No tap follows, so the menu must
        // reload by itself when the countdown ends.
        Services().SetSchedule(Schedule::Running);
        Until("LeaderboardMenu/PlayButton");
    }
}

TEST_F(LeaderboardMenuTest, ReopensWhenThePeriodEndsUnderThePlayersEyes) {
    Options.Now = EndOfFirstPeriod.AddSeconds(-20);
    Launch();
    // Without a score there would be no own row to wait for and no result to show once the period
    // is over.
    Score(1);
    OpenMenu();
    Until(OwnRow);
    Until("LeaderboardResult");
}

TEST_F(LeaderboardMenuTest, EveryFailureEndsInTheErrorPopupAndTheWayHome) {
    Launch();
    Score(1);
    // One fault for each stage of filling the list: the player's status, the group and the names
    // of its members. Each is also a different kind of failure, from an unreadable answer to a
    // body cut short.
    const std::pair<Fault, const char*> faults[]{
        {Fault::Garbage, "/Leaderboard/GetUserStatus"},
        {Fault::Unavailable, "/Leaderboard/GetCurrentGroup"},
        {Fault::CutBody, "/UserProfile/GetUsersInfo"},
    };
    for (const auto& [fault, path] : faults) {
        SCOPED_TRACE(path);
        Services().SetFault(fault, path);
        OpenMenu();
        DismissErrorPopup();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[LeaderboardLogs]")));
    }
    // Failed openings must not use up the tutorial, which is still to come at the first list that
    // loads.
    EXPECT_FALSE(Resolve<LeaderboardTutorialService>().LeaderboardShown());
}

TEST_F(LeaderboardMenuTest, ASilentServerIsGivenUpOnAfterAMinute) {
    Launch();
    Services().SetFault(Fault::Silent, "/Leaderboard/GetCurrentGroup");
    OpenMenu();
    // After 55 seconds the spinner still turns and no popup has come. The error may appear only
    // after that, and it takes the spinner away.
    Wait(55);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(IsVisible("LeaderboardMenu/Spinner"));
    Until("LeaderboardError");
    EXPECT_FALSE(IsVisible("LeaderboardMenu/Spinner"));
    DismissErrorPopup();
    TakeErrors();
}

// Waiting for the backend, the menu has nothing to show: the back key leaves it at once, and nothing follows.
TEST_F(LeaderboardMenuTest, TheBackKeyLeavesAMenuThatWaitsForTheBackend) {
    Launch();
    Score(1);
    for (const char* path : {"/User/Login", "/Leaderboard/GetCurrentGroup"}) {
        SCOPED_TRACE(path);
        Services().SetFault(Fault::Silent, path);
        // A new launch is needed for the login to be asked again. The first path blocks the menu
        // before the player is known, the second while the group loads.
        Relaunch();
        OpenMenu();
        Wait(3);
        // The 40 seconds of quiet catch a popup from the abandoned request that would come up late
        // over the home screen.
        ExpectBackLeadsHomeAndNothingFollows(*this, 40);
        Services().SetFault(Fault::None);
    }
    TakeErrors();  // The requests given up.
}

TEST_F(LeaderboardMenuTest, DecliningTheNameIsNoFailure) {
    Launch();
    Score(1);
    // The base fixture marks the name tutorial as shown at launch. Undoing that makes the menu ask
    // for a name.
    Resolve<IDebugConsoleProfileTutorialService>().SetTutorialShown(false);
    OpenMenu();
    Until("ProfileUserNameTutorial");
    Back();
    Until(OwnRow);
    Wait(1);
    EXPECT_EQ(Popup(), "");
    // Declining leaves the tutorial unmarked, although the list itself opens as usual.
    EXPECT_FALSE(Resolve<IProfileSetNameThenWelcomePackTutorialService>().TutorialAlreadyShown());
}

TEST_F(LeaderboardMenuTest, AScoreOutOfRangeIsAFailureToo) {
    Launch();
    Score(1);
    // 1e30 is far beyond a 64-bit integer, which ends near 9.2e18. It must be refused before the
    // conversion and not turned into some other score.
    AnswerOk("/Leaderboard/GetCurrentGroup", R"({"s":1,"gs":[{"uid":"a","s":1e30}]})");
    OpenMenu();
    DismissErrorPopup();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("out of range")));
}

TEST_F(LeaderboardMenuTest, WithoutABackendTheGamePlaysOn) {
    // Set before the launch, so the game never has a backend. The menu fails in the usual way, and
    // a level can still be played to its end, without the leaderboard on the end screen.
    Options.Services = "off";
    Launch();
    EXPECT_EQ(Popup(), "");
    OpenMenu();
    DismissErrorPopup();
    Play(1);
    EXPECT_FALSE(IsVisible("EndGameMenu/Leaderboard/Root"));
    TakeErrors();
}

}  // namespace
}  // namespace tessary::leaderboard
