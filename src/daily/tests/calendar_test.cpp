/*
 * Plays the calendar through its screens, with a clock, settings and save files that the tests
 * control, and checks the levels, payments, gifts and dates that result. The fixture offers steps
 * such as opening the calendar or restarting with completed days, and the tests chain them. Unless
 * a test sets another date, today is 19 May 2027, with 2 grids a day and so 62 in the month.
 * Options are set before a start or restart, so that the game comes up with them.
 */
#include <fstream>
#include <sstream>

#include "daily/calendar/internal/day_info_provider.h"
#include "daily/calendar/internal/play_area_exposer.h"
#include "daily/calendar/internal/progress_exposer.h"
#include "daily/puzzle/internal/daily_save_data.h"
#include "daily/reward_grant_signals.h"
#include "daily/tests/daily_test.h"
#include "debug/cheats/cheat_streams.h"
#include "menus/navigation/level_navigation.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace tessary::daily {
namespace {

constexpr const char* PlayButton = "DailyPuzzleMenu/PlayButton";
constexpr const char* CoinsButton = "DailyPuzzleMenu/PayCoinsButton";
constexpr const char* VideoButton = "DailyPuzzleMenu/PlayAdButton";

std::string Day(int day) {
    return "DailyPuzzleMenu/Day" + std::to_string(day);
}

class CalendarTest : public DailyTest {
protected:
    void OpenCalendar() {
        Until("SplashMenu");
        Click("SplashMenu/DailyPuzzleButton");
        WaitForCalendar();
    }

    void WaitForCalendar() {
        Until("DailyPuzzleMenu");
        Wait(1);
    }

    void StartAtCalendar() {
        StartAtHome();
        OpenCalendar();
    }

    void Select(int day) {
        Click(Day(day));
        Wait(0.6);
    }

    void LeaveAndReopen() {
        Click("DailyPuzzleMenu/BackButton");
        OpenCalendar();
    }

    std::string LookOf(int day) const { return Item(Day(day)).Get("look").AsString(); }
    std::string Legend() const {
        std::string legend;
        for (const Value& initial : Item("DailyPuzzleMenu/Calendar").Get("legend").AsList())
            legend += initial.AsString();
        return legend;
    }
    // The language is fixed in the name, so this path fits the tests that run in en_US.
    std::string SavePath() const { return PersistentDataPath("dailyPuzzleDateSave-en_US.json"); }

    // Waits for the level to open, then gives its index: the date followed by the grid's number,
    // counted from 0. The second grid of 19 May 2027 is 202705191.
    int LevelPlayed() {
        Until("InGameMenu");
        return Resolve<menus::ICurrentLevelStream>().FirstAsync({}).Result()->LevelIndex();
    }

    /// As if the player had completed the first days of May and quit before seeing the calendar again.
    void RestartWithDaysCompleted(int count) {
        DailySaveData save;
        for (int day = 1; day <= count; ++day) {
            // The constructor unlocks the day; the two fields below make it a completed one.
            DailyDaySaveData& added = save.Days.emplace_back(DateTime(2027, 5, day));
            added.CompletedGridCount = 2;
            added.IsCompleted = true;
        }
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the restarted game reads it.
        std::ofstream(SavePath()) << SerializeJson(save);
        Restart();
        Until("SplashMenu");
        // The restarted game needs a new subscription. The count is not reset, so it adds up
        // across restarts.
        CountGifts();
    }

    void CountGifts() {
        Resolve<IObservable<DailyPuzzleEndGameReward>>().Subscribe([this] { ++giftsPaid; }).AddTo(watching);
    }

    int giftsPaid = 0;
    DisposableBag watching;
};

// Today costs no coins. Its first grid leaves it unfinished and the second completes it. The
// choice then moves to day 1, which is not unlocked, so paying with coins is offered.
TEST_F(CalendarTest, TodayIsFreeAndItsTwoGridsLeadBackToTheCalendar) {
    StartAtCalendar();
    EXPECT_TRUE(Shows("May 2027"));
    EXPECT_TRUE(Shows("Grids left for this day: 2"));
    EXPECT_EQ(LookOf(19), "Selected");
    EXPECT_TRUE(CanTap(Day(18)));
    EXPECT_FALSE(CanTap(Day(20)));

    const int coins = Coins();
    Click(PlayButton);
    EXPECT_EQ(LevelPlayed(), 202705190);
    EXPECT_EQ(Coins(), coins);
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    WaitForCalendar();
    Wait(2);
    EXPECT_TRUE(Shows("Grids left for this day: 1"));
    EXPECT_TRUE(ShowsTextWith("1 / 62"));

    Click(PlayButton);
    EXPECT_EQ(LevelPlayed(), 202705191);
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    WaitForCalendar();
    EXPECT_EQ(LookOf(19), "Completed");
    EXPECT_EQ(LookOf(1), "Selected");
    EXPECT_TRUE(IsVisible(CoinsButton));
}

// The menu goes while a level is played and is made anew on the way back, with new days.
TEST_F(CalendarTest, TheDaysOfACalendarMadeAgainTakeTaps) {
    StartAtCalendar();
    Click(PlayButton);
    // Called for its wait alone; the index does not matter here.
    LevelPlayed();
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    WaitForCalendar();
    Select(12);
    EXPECT_EQ(LookOf(12), "Selected");
    // One of its two grids is done, which is not enough.
    EXPECT_EQ(LookOf(19), "NotCompleted");
    EXPECT_TRUE(IsVisible(CoinsButton));
}

TEST_F(CalendarTest, EveryDayIsMadeBeforeTheCalendarShows) {
    StartAtHome();
    Until("SplashMenu");
    Click("SplashMenu/DailyPuzzleButton");
    // `OpenCalendar` would wait past the moment that matters. This stops at the first step in
    // which the content is visible at all, and by then all 31 days must exist.
    ASSERT_TRUE(StepUntil([this] { return Item("DailyPuzzleMenu/Content").Get("opacity").AsNumber() > 0; }));
    for (int day = 1; day <= 31; ++day) EXPECT_TRUE(Item(Day(day))) << day;
    EXPECT_EQ(LookOf(19), "Selected");
}

// The starting coins have to cover one price of 150 but not two, so they lie between 150 and 299.
// The first day can then be paid for, and the second leads to the shop.
TEST_F(CalendarTest, APastDayIsPaidOnceAndShortCoinsLeadToTheShop) {
    Options.Config["daily_puzzle_price"] = "150";
    Options.Settings["ads.enabled"] = "off";
    StartAtCalendar();
    const int coins = Coins();
    Select(12);
    EXPECT_EQ(LookOf(19), "NotCompleted");
    Click(CoinsButton);
    EXPECT_EQ(LevelPlayed(), 202705120);
    EXPECT_EQ(Coins(), coins - 150);

    Wait(4);
    Click("InGameMenu/HomeButton");
    WaitForCalendar();
    // Leaving the level unfinished keeps its day chosen and unlocked, so it can be played without
    // paying again.
    EXPECT_EQ(LookOf(12), "Selected");
    EXPECT_TRUE(CanTap(PlayButton));

    Select(13);
    Click(CoinsButton);
    Until("ShopMenu");
    EXPECT_EQ(Coins(), coins - 150);
    Back();
    WaitForCalendar();
    // Coming back from the shop without buying anything leaves the day locked.
    EXPECT_FALSE(Resolve<IDailySaveDataProvider>().IsUnlock(DateTime(2027, 5, 13)));
}

TEST_F(CalendarTest, OnlyAVideoWatchedToItsEndUnlocksADay) {
    StartAtCalendar();
    Select(3);
    Click(VideoButton);
    SkipVideo();
    Until("DailyPuzzleErrorPopup");
    Click("Popup/NextButton");
    WaitForPopupsToClose();
    EXPECT_FALSE(Resolve<IDailySaveDataProvider>().IsUnlock(DateTime(2027, 5, 3)));

    Wait(3);
    // This video is not skipped, and the level opens after it.
    Click(VideoButton);
    EXPECT_EQ(LevelPlayed(), 202705030);
}

TEST_F(CalendarTest, ADayWithoutAPuzzleCostsNothingAndTheMenuLivesOn) {
    // The chosen day has no puzzle in this month. Both ways of paying must report that without
    // taking coins, and the back button must still work afterwards.
    Options.Now = DateTime(2025, 5, 19);
    StartAtCalendar();
    const int coins = Coins();
    Select(3);
    for (const char* button : {CoinsButton, VideoButton}) {
        Click(button);
        Until("DailyPuzzleErrorPopup");
        EXPECT_TRUE(Logged("Missing date"));
        Click("Popup/NextButton");
        WaitForPopupsToClose();
    }
    EXPECT_EQ(Coins(), coins);
    Click("DailyPuzzleMenu/BackButton");
    Until("SplashMenu");
}

TEST_F(CalendarTest, EveryGiftIsPaidOnceHoweverThePlayerLeaves) {
    Options.Settings["ads.enabled"] = "off";
    // The visit before the restart matters. Days completed before the player's first visit are
    // taken to have had their gifts, as the countdown test below shows, and then nothing would be
    // paid here.
    StartAtCalendar();
    RestartWithDaysCompleted(6);  // Past the gifts at 4 and 12.

    OpenCalendar();
    Click("ForegroundMenu/ShopButton");
    Until("ShopMenu");
    // The player leaves for the shop before the first gift is paid, so it has to be paid on the
    // way back.
    EXPECT_EQ(giftsPaid, 0);
    Back();
    ASSERT_TRUE(StepUntil([this] { return giftsPaid == 1; }));

    // The game restarts right after the first gift, with the one at 12 still to come. The day file
    // is written anew with the same days and holds nothing about gifts, so what was paid must be
    // remembered elsewhere for the total to stop at 2.
    RestartWithDaysCompleted(6);
    OpenCalendar();
    Wait(30);
    EXPECT_EQ(giftsPaid, 2);
    LeaveAndReopen();
    Wait(10);
    EXPECT_EQ(giftsPaid, 2);
    EXPECT_TRUE(ShowsTextWith("12 / 62"));
}

TEST_F(CalendarTest, AGridFinishedAfterTheMonthEndsStillEarnsItsGift) {
    StartAtCalendar();
    // One completed day is 2 grids, so today's two grids bring the total to 4, where the first
    // gift waits.
    RestartWithDaysCompleted(1);
    OpenCalendar();
    Wait(2);
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    WaitForCalendar();
    Wait(2);
    Click(PlayButton);
    Until("InGameMenu");
    // The grid is begun in May and finished in June. It counts for the date of its level, so the
    // May total still reaches 4 although the calendar comes back showing June.
    SetClock(DateTime(2027, 6, 1));
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    WaitForCalendar();
    EXPECT_TRUE(Shows("June 2027"));
    EXPECT_EQ(giftsPaid, 1);
}

TEST_F(CalendarTest, WithEveryDayDoneItCountsDownToMidnight) {
    StartAtHome();
    // All days up to today are complete, so no day is left to choose and the countdown takes the
    // place of play.
    RestartWithDaysCompleted(19);
    SetClock(DateTime(2027, 5, 19, 23, 30));
    OpenCalendar();
    Wait(5);
    EXPECT_EQ(giftsPaid, 0) << "a save from before the first visit has had its gifts";
    // Half an hour was left at 23:30 and a few seconds have gone by, so the text shows 29 minutes
    // and some seconds.
    EXPECT_TRUE(ShowsTextWith("Next puzzle in 29"));
    EXPECT_FALSE(IsVisible(PlayButton));

    SetClock(DateTime(2027, 5, 20, 0, 1));
    Wait(2);
    // An open calendar does not unlock the new day by itself; it has to be left and opened again.
    EXPECT_EQ(LookOf(20), "Locked");
    LeaveAndReopen();
    Wait(2);
    EXPECT_EQ(LookOf(20), "Selected");
    EXPECT_TRUE(Shows("Grids left for this day: 2"));
}

TEST_F(CalendarTest, ATapAfterTheMonthHasChangedRebuildsTheCalendar) {
    Options.Now = DateTime(2028, 1, 31, 23, 59);
    StartAtCalendar();
    SetClock(DateTime(2028, 2, 1));
    // The tap lands on a day that February does not have. The calendar is rebuilt for the new
    // month: 2028 is a leap year, so 29 days give 58 grids.
    Select(30);
    Wait(1);
    EXPECT_TRUE(Shows("February 2028"));
    EXPECT_TRUE(ShowsTextWith("0 / 58"));
    EXPECT_TRUE(IsVisible(Day(29)));
    EXPECT_FALSE(IsVisible(Day(30)));
    Click(PlayButton);
    EXPECT_EQ(LevelPlayed(), 202802010);
}

TEST_F(CalendarTest, AClockSetBackLocksTheLaterDaysAndPaysNoGiftAgain) {
    StartAtCalendar();
    // Two days are 4 grids, enough for exactly one gift.
    RestartWithDaysCompleted(2);
    OpenCalendar();
    Wait(15);
    ASSERT_EQ(giftsPaid, 1);

    SetClock(DateTime(2027, 4, 10));
    LeaveAndReopen();
    EXPECT_TRUE(Shows("April 2027"));
    EXPECT_EQ(LookOf(11), "Locked");
    SetClock(DateTime(2027, 5, 19));
    LeaveAndReopen();
    Wait(5);
    // Days of other months are filtered out when the save is loaded, not when the clock changes,
    // so the May days survive the trip to April.
    EXPECT_EQ(LookOf(2), "Completed");
    EXPECT_EQ(giftsPaid, 1);
}

TEST_F(CalendarTest, AClockSetBackPastTheChosenDayChoosesTheNewToday) {
    StartAtCalendar();
    // Once with the calendar open, once on the way back to it.
    SetClock(DateTime(2027, 5, 18, 10, 0));
    // The 19th is still chosen but has become a future day. The tap therefore starts no level, and
    // the choice moves to the 18th.
    Click(PlayButton);
    Wait(1);
    EXPECT_EQ(LookOf(18), "Selected");
    EXPECT_EQ(LookOf(19), "Locked");
    SetClock(DateTime(2027, 5, 17, 10, 0));
    LeaveAndReopen();
    EXPECT_EQ(LookOf(17), "Selected");

    Click(PlayButton);
    EXPECT_EQ(LevelPlayed(), 202705170);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CalendarTest, ACancelledSwapLeavesTheButtonsWhole) {
    StartAtCalendar();
    CancellationTokenSource visit;
    Resolve<DailyPlayButtonAreaExposer>("DailyPuzzleMenu/PlayArea").ShowDayLocked(50, visit.Token()).Forget();
    Wait(0.2);
    // Makes sure that the swap is under way; otherwise the checks after the cancel would prove
    // nothing.
    ASSERT_LT(Item(PlayButton).Scale().X, 0.5);
    visit.Cancel();
    // The game takes no step between the cancel and these checks, so the cancellation itself has
    // to restore the sizes.
    EXPECT_EQ(Item(PlayButton).Scale().X, 1);
    EXPECT_EQ(Item(CoinsButton).Parent().Scale().X, 1);
}

TEST_F(CalendarTest, WeeksStartOnMondayInTheLanguageOfTheGame) {
    Options.Locale = "fr_FR";
    Options.Now = DateTime(2027, 8, 2);
    StartAtCalendar();
    EXPECT_TRUE(Shows("Août 2027"));
    EXPECT_EQ(Legend(), "LMMJVSD");

    // Slot 0 is a Monday. 1 August 2027 is a Sunday, so it takes slot 6, and day 31 takes 6 + 30 =
    // 36. 1 February 2028 is a Tuesday in slot 1, and its 29 days end in slot 29.
    const struct {
        DateTime Month;
        int FirstSlot, LastSlot;
    } months[] = {{{2027, 2, 1}, 0, 27}, {{2027, 8, 1}, 6, 36}, {{2027, 5, 1}, 5, 35}, {{2028, 2, 1}, 1, 29}};
    for (const auto& [month, first, last] : months) {
        const CalendarInfos cells = Resolve<DailyPuzzleDayInfoProvider>().GetCalendarInfos(month);
        EXPECT_EQ(cells[first].DayNumber, 1);
        EXPECT_TRUE(cells[last].ActiveDay);
        // The cells outside the month must be inactive, so the active ones have to number as many
        // as its days: 36 - 6 + 1 = 31 for August.
        EXPECT_EQ(std::ranges::count(cells, true, &DailyPuzzleDayInfo::ActiveDay), last - first + 1);
    }
}

TEST_F(CalendarTest, ALanguageMayGiveItsCalendarItsOwnInitials) {
    Options.Locale = "es_ES";
    StartAtCalendar();
    // Plain first letters would give M for both Tuesday and Wednesday, as they do in French above.
    EXPECT_EQ(Legend(), "LMXJVSD") << "miércoles is X in a Spanish calendar";
}

TEST_F(CalendarTest, TheDayOfAGridIsWrittenWithTheLanguagesSeparator) {
    Options.Locale = "de_DE";
    StartAtCalendar();
    EXPECT_TRUE(Shows("Mai 2027"));
    Click(PlayButton);
    Until("InGameMenu");
    Wait(2);
    EXPECT_TRUE(Shows("19.05.2027"));
}

TEST(DailyPuzzleProgressLayoutTest, TheBarStopsAtTheLastMarkerUntilTheLastGiftFillsIt) {
    const DailyPuzzleProgressLayout layout{.Margin = 20, .ProgressBarWidth = 400};
    EXPECT_EQ(layout.MinPos(), 20);
    EXPECT_EQ(layout.MaxPos(), 380);
    // Short of 1, the fill is the progress scaled to the last marker's position: 0.25 gives 380 *
    // 0.25 / 400 = 0.2375. Exactly 1 fills the whole bar, while 1.5 is held at the last marker,
    // 380 / 400 = 0.95.
    const struct {
        double Progress, Scale;
    } fills[] = {{0, 0}, {0.25, 380 * 0.25 / 400}, {59.0 / 60, 380 * (59.0 / 60) / 400}, {1, 1}, {1.5, 0.95}};
    for (const auto& [progress, scale] : fills) EXPECT_DOUBLE_EQ(layout.ClampProgress(progress), scale) << progress;

    // On a 60-grid month a marker stands at its share of the bar short of the margin, and never outside it.
    const struct {
        int Value;
        double Position;
    } markers[] = {{1, 20}, {15, 95}, {30, 190}, {60, 380}, {75, 380}};
    // Value 15 stands at 380 * 15 / 60 = 95. Value 1 would stand at about 6.3 and is raised to the
    // margin of 20, and 75 would stand at 475 and is lowered to 380.
    for (const auto& [value, position] : markers) EXPECT_DOUBLE_EQ(layout.MarkerPosition(value, 60), position) << value;
}

TEST_F(CalendarTest, TheBarAndItsMarkersStandWhereTheLayoutPutsThem) {
    Options.Settings["ads.enabled"] = "off";
    StartAtCalendar();
    RestartWithDaysCompleted(6);
    OpenCalendar();
    ASSERT_TRUE(StepUntil([this] { return giftsPaid == 2; }));
    Wait(3);

    const DailyPuzzleProgressLayout layout = Resolve<DailyPuzzleProgressExposer>("DailyPuzzleMenu/Progress").Layout();
    EXPECT_DOUBLE_EQ(layout.Margin, Item("DailyPuzzleMenu/Gift4/Count").Get("width").AsNumber() / 2);
    // Six days of 2 grids make 12 of the 62 in May.
    EXPECT_DOUBLE_EQ(Item("DailyPuzzleMenu/ProgressBar").Get("value").AsNumber(), layout.ClampProgress(12.0 / 62));
    for (const int gift : Resolve<IDailyPuzzleRewardController>().GetProgressValues(31))
        EXPECT_DOUBLE_EQ(Item("DailyPuzzleMenu/Gift" + std::to_string(gift)).Get("x").AsNumber(),
                         layout.MarkerPosition(gift, 62))
            << gift;
}

TEST_F(CalendarTest, TheSaveKeepsOnlyThisMonthAndReadsEachDayAsWritten) {
    StartAtHome();
    // In UTC this moment falls on 30 April. The day must be read as 1 May all the same, and its
    // text must be written back unchanged.
    const std::string mayFirst =
        R"({"Date":"2027-05-01T00:30:00.0000000+09:00","CompletedGridCount":2,"UnlockedDateData":true,"CompletedDateData":true})";
    // The first entry is also in May, but of 2026, so comparing the month without the year would
    // keep it.
    std::ofstream(SavePath()) << R"({"Data":[{"Date":"2026-05-02T00:00:00.0000000","CompletedGridCount":1},)"
                              << mayFirst << "]}";
    Options.Config["daily_puzzle_grid_per_day"] = "3";
    Restart();
    Until("SplashMenu");

    const auto& save = Resolve<IDailySaveDataProvider>();
    // The completed day counts as 3 grids under the new setting, while the month adds up the 2
    // that were played.
    EXPECT_EQ(save.CompletedGridForDay(DateTime(2027, 5, 1)), 3);
    EXPECT_EQ(save.CompletedGridInMonth(DateTime(2027, 5, 9)), 2);
    // Noon on 1 May is the same day as the saved one, so it is already unlocked and refused. The
    // 4th is new, and unlocking it rewrites the file.
    EXPECT_TRUE(Resolve<IDailyDaySaveController>().UnlockDate(DateTime(2027, 5, 1, 12)).IsErr());
    EXPECT_TRUE(Resolve<IDailyDaySaveController>().UnlockDate(DateTime(2027, 5, 4)).IsOk());
    std::string written;
    std::getline(std::istringstream(ReadFile(SavePath())), written);
    // The day of 2026 is gone, the first of May keeps its time and zone, and the new day follows
    // without a zone, unlocked but with no grid done.
    EXPECT_EQ(
        written,
        R"({"Data":[)" + mayFirst +
            R"(,{"Date":"2027-05-04T00:00:00.0000000","CompletedGridCount":0,"UnlockedDateData":true,"CompletedDateData":false}]})");

    Resolve<debug::IDebugConsoleDailyGameSaveClearController>().ClearDailyGameSave();
    EXPECT_FALSE(save.IsUnlock(DateTime(2027, 5, 4)));
}

TEST_F(CalendarTest, TheOlderSaveIsMigratedUnlessItIsDamaged) {
    StartAtHome();
    const std::string oldPath = PersistentDataPath("dailyPuzzleDateMetaData-en_US.json");
    const auto restartWith = [&](std::string_view days) {
        std::ofstream(oldPath) << R"({"UnlockedDateData":{"UnlockedDate":[)" << days << "]}}";
        Restart();
        Until("SplashMenu");
        return Resolve<IDailySaveDataProvider>().IsUnlock(DateTime(2027, 5, 7));
    };
    // One bad date rejects the whole old save, so even the 7th stays locked. The error names the
    // bad text, and the old file stays where it is.
    EXPECT_FALSE(restartWith(R"("2027-05-07","soon")"));
    EXPECT_TRUE(Logged("soon"));
    EXPECT_TRUE(std::filesystem::exists(oldPath));

    // The failed attempt left no current save in the way, so the old file is tried again. The
    // April day is dropped as another month's, and the old file goes once the new one is in place.
    EXPECT_TRUE(restartWith(R"("2027-04-30","2027-05-07")"));
    EXPECT_FALSE(Resolve<IDailySaveDataProvider>().IsUnlock(DateTime(2027, 4, 30)));
    EXPECT_FALSE(std::filesystem::exists(oldPath));
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace tessary::daily
