#include "daily/calendar/internal/progress_exposer.h"

#include "daily/calendar/internal/date_time_helper.h"
#include "platform/finally.h"
#include "ui/animation/clips.h"

namespace tessary::daily {
namespace {

constexpr double MarkerSeconds = 0.3;

}  // namespace

void DailyPuzzleProgressExposer::Init(DateTime month, const PuzzleInfo& info) const {
    Set("title", Format("{0} {1}", localization->Get(DailyPuzzleDateTimeHelper::MonthKey(month)), month.Year()));
    Set("finalGift", info.FinalGift);
    Set("gifts", Value::List(info.Gifts.begin(), info.Gifts.end()));
    Set("givenUpTo", info.GivenUpTo);
    Set("grids", info.NbComplete);
}

Task<> DailyPuzzleProgressExposer::PlayGridCompletedProgressAnimation(Node cell, int nbComplete,
                                                                      CancellationToken token) const {
    Set("gridsBefore", Get("grids"));
    Set("gridsAfter", nbComplete);
    flight.Component<ui::PopulateAndTranslateConfig>().StartPoint = cell;
    gridCompletedTimeline.MuteRootTracks("Flight", !cell);
    co_await gridCompletedTimeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
}

Task<> DailyPuzzleProgressExposer::PlayCompletedGiftAnimation(int nbGrids, CancellationToken token) const {
    const Finally restore([this] { Set("openingScale", 1); });
    Set("openingGift", nbGrids);
    co_await NumberTo("openingScale", 0, MarkerSeconds).Await(token);
    Set("givenUpTo", nbGrids);
    co_await NumberTo("openingScale", 1, MarkerSeconds).SetEase(Ease::OutBack).Await(token);
}

}  // namespace tessary::daily
