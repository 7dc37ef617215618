/*
 * Tests the stored player account: settings and user id, day counts, rating answers and the
 * experiment variant. The tests raise the signals the game uses, then read the account properties
 * or the raw preference keys. LoadScene stands for a restart, so what outlives a second call came
 * from the store.
 */
#include "levels/user/user_account.h"

#include "levels/tests/levels_test.h"
#include "platform/storage/preference_store.h"

namespace tessary::levels {
namespace {

using namespace testing;

struct UserAccountTest : LevelsTest {
    IUserAccountAndPreferencesController& Account() { return Get<IUserAccountAndPreferencesController>(); }
};

TEST_F(UserAccountTest, IdentityAndSettingsSurviveARestart) {
    // Set before LoadScene because the properties read the store when they are built. A bool is
    // true only for a stored 1, so 2 loads as off.
    PreferenceStore::SetInt("vibrations_enabled", 2);
    LoadScene();
    const std::string id = Account().UserAccount().Value().UserId;
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Recorder music(Get<IObservable<MusicToggled>>().Select(&MusicToggled::Toggled));
    Raise<WantToToggleMusic>();
    Raise<WantToToggleDailyRewardNotifications>();
    EXPECT_THAT(music.Values, ElementsAre(true, false));

    LoadScene();
    EXPECT_EQ(Account().UserAccount().Value().UserId, id);
    EXPECT_FALSE(Account().MusicToggled().Value().Toggled);
    EXPECT_TRUE(Account().SoundEffectsToggled().Value().Toggled);
    EXPECT_FALSE(Account().VibrationsToggled().Value().Toggled);
    EXPECT_TRUE(Account().DailyRewardNotificationsToggled().Value().Toggled);
}

TEST_F(UserAccountTest, CountsDaysByTheCalendar) {
    // One mark is not a number, the other fits 64 bits but lies past the last date. Both fall back
    // to tick 0, so the first visit starts a new run.
    PreferenceStore::SetString("last_connected_day", "not a number");
    PreferenceStore::SetString("consecutive_end_game_last_end_game_key", "9000000000000000000");
    // Time is measured from the last marked midnight. Day 2 at 0:00 is exactly one day on and
    // continues the run, as does day 3 at 23:00 with 1.96 days. Going back to day 1 changes
    // nothing, and day 5 is two days after day 3, which breaks the run.
    const struct {
        int day, hour, consecutiveStarts, totalStarts, consecutiveWins;
    } visits[] = {{1, 8, 1, 1, 0},  {1, 23, 1, 1, 0}, {2, 0, 2, 2, 1},
                  {3, 23, 3, 3, 2}, {1, 9, 3, 3, 2},  {5, 0, 1, 4, 0}};

    for (const auto& visit : visits) {
        SCOPED_TRACE(Format("day {0} at {1}", visit.day, visit.hour));
        clock.Set({2027, 3, visit.day, visit.hour});
        StartGame();
        Finish(Level(1));
        EXPECT_EQ(Account().ConsecutiveDaysConnected().Value().Days, visit.consecutiveStarts);
        EXPECT_EQ(Account().TotalDaysConnected().Value().Days, visit.totalStarts);
        EXPECT_EQ(Account().ConsecutiveEndGameDays().Value().Days, visit.consecutiveWins);
    }
    EXPECT_EQ(PreferenceStore::GetInt("total_sessions_completed"), 6);
}

TEST_F(UserAccountTest, RemembersWhenTheRatingPromptWasAnswered) {
    StartGame();
    Finish(Level(1));
    Raise<RateApplicationRefused>();
    // A refusal is stored as 0 but still records the session, here 1 because one level was
    // finished.
    EXPECT_EQ(PreferenceStore::GetInt("rate_application_clicked"), 0);
    EXPECT_EQ(PreferenceStore::GetInt("rate_application_last_submitted_session"), 1);

    Finish(Level(2));
    Raise<RateApplicationAccepted>();
    EXPECT_EQ(PreferenceStore::GetInt("rate_application_clicked"), 1);
    EXPECT_EQ(PreferenceStore::GetInt("rate_application_last_submitted_session"), 2);
}

TEST_F(UserAccountTest, KeepsItsVariantUntilTheExperimentChanges) {
    // The player keeps "A" while experiment "first" lists it. Once it is gone they get the variant
    // for old players, and under "second" they count as old from the start, although "old" is
    // offered to new players there.
    const struct {
        const char* name;
        ExperimentIds forNewPlayers, forOldPlayers;
        const char* assigned;
    } releases[] = {{"first", {"A"}, {"old"}, "A"},
                    {"first", {"B", "A"}, {"old"}, "A"},
                    {"first", {"B"}, {"old"}, "old"},
                    {"second", {"old"}, {"C"}, "C"}};

    for (const auto& [name, forNewPlayers, forOldPlayers, assigned] : releases) {
        experiment = std::make_shared<FullCustomABTestConfiguration>(forNewPlayers, forOldPlayers, name);
        LoadScene();
        EXPECT_EQ(Current<AssignedABTestId>().Id(), assigned);
    }
}

}  // namespace
}  // namespace tessary::levels
