#pragma once

#include "daily/calendar/internal/menu_exposer.h"
#include "debug/cheats/cheat_streams.h"
#include "economy/reveal/animation_rewards.h"

namespace tessary::daily {

/// Moves the month's bar and pays its gifts. How far the month has been presented is stored, and passes a gift only as
/// it is paid, so leaving at any moment neither loses one nor pays one twice.
class DailyPuzzleProgressBarAndRewardService final : public AbstractController {
public:
    /// Shows the month as the player last saw it.
    void InitProgressBarAndGifts(DateTime month);
    /// Presents the grids completed since then, and the gifts that they have earned.
    Task<> HandleGridCompletion(DateTime month, CancellationToken token);

private:
    void InitializeController() override;
    int GetGridCompleteCount(DateTime month) const { return save->CompletedGridInMonth(month); }
    Task<> PlayNewGridCompletedProgressBarAnimation(DateTime month, CancellationToken token) const;
    PuzzleInfo CurrentPuzzleInfo(DateTime month, int nbComplete) const;
    /// Those that are earned and not yet paid.
    std::vector<int> GiftsDue(DateTime month) const;
    Task<> HandleReward(DateTime month, int nbGrids, CancellationToken token);

    std::string PresentedKey(DateTime month) const;
    int Presented(DateTime month) const;
    void SetPresented(DateTime month, int nbGrids) const;

    Inject<IDailyPuzzleRewardController> gifts;
    Inject<IDailySaveDataProvider> save;
    Inject<DailyPuzzleDayInfoProvider> days;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<framework::ILocalizationManager> localization;
    Inject<debug::IDebugConsoleDailyGameSaveClearStream> debugClear;
    Inject<IClock> clock;
    Inject<DailyPuzzleMenuExposer> menu{DailyPuzzleMenuExposer::Id};
};

}  // namespace tessary::daily
