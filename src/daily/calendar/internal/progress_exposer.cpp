/*
 * Turns a PuzzleInfo into the values that the scene's progress bar and timeline use. Init writes
 * them at once; PlayGridCompletedProgressAnimation writes pairs of before and after values and
 * plays the timeline, starting from what is on view. PlayCompletedGiftAnimation then marks one
 * gift as given. Init has to come first, as the grid animation reads the grid count and bar scale
 * that it set.
 */
#include "daily/calendar/internal/progress_exposer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "daily/calendar/internal/date_time_helper.h"
#include "platform/finally.h"
#include "ui/animation/clips.h"

namespace tessary::daily {
namespace {

constexpr double MarkerSeconds = 0.3;

}  // namespace

double DailyPuzzleProgressLayout::ClampProgress(double progress) const {
    // Full progress fills the whole bar, and anything less is scaled to end before the margin:
    // width 100 and margin 10 give 0.45 for 0.5, but 1 for 1.
    if (std::abs(progress - 1) < std::numeric_limits<float>::min()) return 1;
    const double stop = MaxPos() / ProgressBarWidth;
    return std::clamp(stop * progress, 0.0, stop);
}

double DailyPuzzleProgressLayout::MarkerPosition(int value, int finalGift) const {
    // With width 100 and margin 10, gift 15 of 30 stands at 45, while gift 1 of 30 would stand at
    // 3 and is held at 10.
    return std::clamp(double(value) / finalGift * MaxPos(), MinPos(), MaxPos());
}

DailyPuzzleProgressLayout DailyPuzzleProgressExposer::Layout() const {
    return {.Margin = Get("markerLabelWidth").AsNumber() / 2, .ProgressBarWidth = Get("barWidth").AsNumber()};
}

void DailyPuzzleProgressExposer::Init(DateTime month, const PuzzleInfo& info) const {
    const DailyPuzzleProgressLayout layout = Layout();
    Set("title", Format("{0} {1}", localization->Get(DailyPuzzleDateTimeHelper::MonthKey(month)), month.Year()));
    Set("finalGift", info.FinalGift);
    Value::List positions;
    // Positions and gifts are matched by index, so both lists must keep the order of `info.Gifts`.
    for (const int gift : info.Gifts) positions.emplace_back(layout.MarkerPosition(gift, info.FinalGift));
    Set("gifts", Value::List(info.Gifts.begin(), info.Gifts.end()));
    Set("positions", positions);
    Set("givenUpTo", info.GivenUpTo);
    Set("grids", info.NbComplete);
    SetProgressBarScale(layout.ClampProgress(info.Progress()));
}

void DailyPuzzleProgressExposer::SetProgressAnimationValues(double progress) const {
    Set("scaleBefore", ProgressBarScale());
    Set("scaleAfter", Layout().ClampProgress(progress));
}

Task<> DailyPuzzleProgressExposer::PlayGridCompletedProgressAnimation(Node cell, PuzzleInfo info,
                                                                      CancellationToken token) const {
    Set("gridsBefore", Get("grids"));
    Set("gridsAfter", info.NbComplete);
    SetProgressAnimationValues(info.Progress());
    flight.Component<ui::PopulateAndTranslateConfig>().StartPoint = cell;
    // Without a cell the flight has no start point, so its track is muted and the bar grows alone.
    gridCompletedTimeline.MuteRootTracks("Flight", !cell);
    co_await gridCompletedTimeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
}

Task<> DailyPuzzleProgressExposer::PlayCompletedGiftAnimation(int nbGrids, CancellationToken token) const {
    const Finally restore([this] { Set("openingScale", 1); });
    Set("openingGift", nbGrids);
    co_await NumberTo("openingScale", 0, MarkerSeconds).Await(token);
    // Changed while the opening scale is 0, so the switch to a given gift happens out of sight.
    Set("givenUpTo", nbGrids);
    co_await NumberTo("openingScale", 1, MarkerSeconds).SetEase(Ease::OutBack).Await(token);
}

}  // namespace tessary::daily
