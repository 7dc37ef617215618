/*
 * Declares the controller that answers whether a free spin is available, how many video spins
 * remain and when the next free spin comes. The answers rest on the record in memory, the stored
 * preferences and the wheel's configuration, and the result of a check is published through the
 * availability property.
 */
#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "daily/wheel/daily_reward.h"
#include "daily/wheel/internal/box_record.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "platform/time/clock.h"

namespace tessary::daily {

/// Keeps the time of the last free spin and the spins made since, on the device's clock.
class DailyRewardAvailableController final : public AbstractController, public IDailyRewardAvailableController {
public:
    const IReadOnlyReactiveProperty<RewardAvailabilityUpdate>& AvailabilityUpdate() const override { return update; }
    void CheckAvailability() override;
    bool FreeSpinAvailable() const override;
    int RewardedAdSpinAvailableCount() const override;

    // Not const, because reading a missing or unparsable stored time also replaces it and clears
    // the record.
    DateTime NextAvailableDailyTime();
    /// Whether the limit allows another spin.
    bool IsDailyRewardLeft() const;
    // Includes the free spin, so it is 1 after the first spin of an interval.
    int OpenedBoxCount() const { return static_cast<int>(record.BoxList.size()); }

private:
    void InitializeController() override;
    void Begin();
    Task<> CheckAgainAt(DateTime moment, CancellationToken token);
    /// Starts the interval now.
    void SaveConsumeDate();
    DateTime LastFreeSpinTime();

    void AddBox(const DailyRewardBoxOpenInfo& box);
    void WriteRecord(bool seenAds);
    void LoadRecord();
    void ClearBoxes();

    AllBoxAndRewardsSave record;
    ReactiveProperty<RewardAvailabilityUpdate> update;
    // Belongs to the wait in CheckAgainAt; it is renewed when a check finds the spin not yet due
    // and cancelled when it is.
    CancellationTokenSource timer;

    Inject<IDailyRewardStatusController> status;
    Inject<IDailyRewardConfigurationController> wheel;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<IObservable<DailyRewardFreeSpinConsumed>> freeSpinLanded;
    Inject<IObservable<DailyRewardBoxOpenInfo>> boxOpened;
    Inject<IClock> clock;
};

}  // namespace tessary::daily
