#pragma once

#include <algorithm>
#include <vector>

#include "economy/rewards/rewardable.h"
#include "framework/core/result.h"
#include "levels/catalogue/level_configuration.h"
#include "platform/text/date_time.h"

namespace tessary::daily {

/// What the player has done of the daily puzzles in the game's language. Only the calendar day of a date counts.
class IDailySaveDataProvider {
public:
    virtual ~IDailySaveDataProvider() = default;
    /// A complete day counts as many grids as a day has now, however many it had when it was played.
    virtual int CompletedGridForDay(DateTime date) const = 0;
    virtual int CompletedGridInMonth(DateTime monthDate) const = 0;
    virtual bool IsCompletedGrid(DateTime date) const = 0;
    virtual bool IsUnlock(DateTime date) const = 0;
};

class IDailyDaySaveController {
public:
    virtual ~IDailyDaySaveController() = default;
    /// Fails for a day that is unlocked already. If only the write fails, the day is unlocked all the same.
    virtual Result<Exception> UnlockDate(DateTime levelDate) = 0;
};

/// The gifts that wait along the month's track, each at a number of grids completed.
class IDailyPuzzleRewardController {
public:
    virtual ~IDailyPuzzleRewardController() = default;
    /// The numbers of grids that earn a gift, ascending.
    virtual std::vector<int> GetProgressValues(int daysInMonth) const = 0;
    /// The length of the track.
    virtual int GetMaxGridForLastGifts(int daysInMonth) const = 0;
    /// Draws anew at each call. Null when no gift waits at that number.
    virtual economy::Rewardable GetRewardForNbGridsComplete(int nbGrids, int daysInMonth) const = 0;
    /// Has the reward credited.
    virtual void ConsumeDailyPuzzleReward(const economy::Rewardable& reward) = 0;

    int GetNbIntermediateGifts(int daysInMonth) const {
        return static_cast<int>(GetProgressValues(daysInMonth).size());
    }
    int GetIntermediateGiftByIndex(int index, int daysInMonth) const {
        return GetProgressValues(daysInMonth).at(index);
    }
    bool IsAGift(int nbGrids, int daysInMonth) const {
        return std::ranges::binary_search(GetProgressValues(daysInMonth), nbGrids);
    }
    /// How many gifts that number of grids has reached.
    int GetGiftIndexForGridCompleted(int nbGrids, int daysInMonth) const {
        const std::vector<int> gifts = GetProgressValues(daysInMonth);
        return static_cast<int>(std::ranges::upper_bound(gifts, nbGrids) - gifts.begin());
    }
};

enum class DailyPuzzleOpenSource { SplashButton = 0, BackFromShop = 2, BackFromGame = 3, EndGameMenu = 4 };

/// Asks for the calendar.
struct WantToShowDailyPuzzlePopup {
    DailyPuzzleOpenSource Source{};
    /// The level that the player comes from, if any.
    levels::LevelPtr LevelConfig{};
};

}  // namespace tessary::daily
