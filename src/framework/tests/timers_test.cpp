/*
 * Steps the two countdown timers through simulated frames and compares what they signalled. Listen
 * writes marks, end and stop into one string, heard, so a single comparison checks both which of
 * them came and in what order.
 */
#include "framework/dates/date_time_helper.h"
#include "framework/timers/event_timer.h"
#include "platform/testing/frame_test.h"
#include "platform/text/format.h"

namespace tessary::framework {
namespace {

constexpr auto Seconds = TimeSpan::FromSeconds;

class Timers : public FrameTest {
protected:
    void Listen(const IEventTimer& timer) {
        timer.OnTimerTimedEventAsObservable()
            .Subscribe([this](TimerTimedEventSignal mark) { heard += Format("{0} ", mark.time.TotalSeconds()); })
            .AddTo(bag);
        timer.OnTimerEndedAsObservable().Subscribe([this] { heard += "end"; }).AddTo(bag);
        timer.OnTimerStoppedAsObservable().Subscribe([this] { heard += "stop"; }).AddTo(bag);
    }

    std::string heard;
    DisposableBag bag;
};

TEST_F(Timers, TheWallClockTimerSkipsItsPausesAndCatchesUpAfterTheBackground) {
    DateTimeTimer timer(clock);
    Listen(timer);
    timer.Start(Seconds(60), {Seconds(30), Seconds(10), Seconds(50)});
    timer.Pause();
    Wait(20);
    timer.Resume();
    Wait(11);
    // The 20 paused seconds do not count: 60 - 11 leaves 49, just past the mark at 50.
    EXPECT_EQ(heard, "50 ");

    clock.Set(clock.Now().AddHours(1));
    Step();
    EXPECT_EQ(heard, "50 10 30 end");
    EXPECT_EQ(timer.RemainingTime(), TimeSpan::Zero());
}

TEST_F(Timers, TheGameTimeTimerCountsSeventeenMillisecondsAFrame) {
    ScaledDeltaTimeTimer timer;
    Listen(timer);
    timer.Start(Seconds(5));
    // The mark at 1 s equals the duration and is not heard, as a mark must lie below the time left
    // before the frame.
    timer.Start(Seconds(1), {Seconds(1), Seconds(0.5)});
    loop.SetTimeScale(0);
    Step(100);
    loop.SetTimeScale(1);
    Step(58);
    // 58 frames of 17 ms are 986 ms; the 59th makes 1003 and ends the run.
    EXPECT_EQ(heard, "0.5 ");
    Step();
    EXPECT_EQ(heard, "0.5 end");
    timer.Resume();
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(Timers, ARestartFromAMarkIsNotEndedByTheOldRun) {
    DateTimeTimer timer(clock);
    Listen(timer);
    timer.OnTimerTimedEventAsObservable().Subscribe([&] { timer.Start(Seconds(9)); }).AddTo(bag);
    // No time is left from the outset, so both marks are due at once; the restart on 0 drops the
    // 1.
    timer.Start(Seconds(0), {Seconds(0), Seconds(1)});
    Step();
    EXPECT_EQ(heard, "0 ");
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(Timers, DateHelperTexts) {
    for (const auto& [seconds, text] :
         {std::pair{-1, "-1s"}, {59, "59s"}, {65, "1:5"}, {3600, "01:00:00"}, {90061, "1.01:01:01"}}) {
        EXPECT_EQ(DateTimeHelper::GetHumanReadableDuration(seconds), text);
    }
    // Day before month: 2 January is 86400 seconds, plus 60 for the minute.
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp("02/01/1970 0:01"), 86460);
    EXPECT_THROW(DateTimeHelper::ToDateTime("5/3/2024 7:05"), FormatException);
}

}  // namespace
}  // namespace tessary::framework
