/*
 * Declares the controller that joins the chest's scene object, its balance and its signals. The
 * tutorial controller uses the class itself for FillState and ShowAsync, while this class knows
 * the tutorials only by their interface and their closing signal. TreasureChestValueController
 * applies the limits to the content; the fields here hold what is on screen and what is in the
 * air.
 */
#pragma once

#include "economy/reveal/animation_rewards.h"
#include "endgame/chest/internal/treasure_chest_exposer.h"
#include "endgame/chest/internal/treasure_chest_value_controller.h"
#include "endgame/chest/treasure_chest.h"
#include "framework/audio/audio_signals_exposer.h"
#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/footer/bonus_display_helper.h"
#include "levels/user/user_save_data.h"

namespace tessary::endgame {

/// The chest on the in-game screen: when it shows, what it reads, and the coins that fly into it.
class TreasureChestController final
    : public AbstractController,
      public ITreasureChestController,
      public Emits<TreasureChestsCoinsCollected, TreasureChestsCollectCoinsAnimationComplete, TreasureChestOpened> {
public:
    // The type is qualified because inside the class the plain name means this method.
    const IReadOnlyReactiveProperty<endgame::TreasureChestStatus>& TreasureChestStatus() const override {
        return status;
    }
    const IReadOnlyReactiveProperty<bool>& CoinsOnGridAvailable() const override { return coinsOnGridAvailable; }
    void SetLevelTreasureAmount(int amount) override { levelTreasureAmount = amount; }
    bool CurrentLevelAllowTreasureChest() const override;
    int GetCurrentAmount() const override;
    void CollectCoins(const std::vector<CoinToCollect>& coins) override;
    Tween GetCollectCoinsAnimation(const std::vector<CoinToCollect>& coins) override;
    void SetTreasureState(TreasureChestDisplayState state) override;
    void ResetVisibility() override;

    /// Of the amount on screen, which lags behind the content while coins fly.
    TreasureChestFillState FillState() const { return fillState; }
    /// Ends once the chest has come on screen.
    Task<> ShowAsync(CancellationToken token);
    // Pays out the whole content without checking the minimum, so the caller has to know that the
    // chest may be opened.
    void OpenAndCollectChest(TreasureChestOpenLocation location);

private:
    void InitializeController() override;
    void UpdateStatus();
    void FollowBonusButtons(const ingame::InGameBonusDisplayState& buttons);
    void SetTreasureAmount(int amount);

    Tween FlightOf(const CoinToCollect& coin, const Node& flyingCoin) const;
    void OnCoinsArrived(int rejected);
    void RequestLid(bool open);

    int levelTreasureAmount = 0;
    // The amount last written to the screen, and the start of the next count.
    int internalDisplaySafeAmount = 0;
    // Written by CollectCoins and copied into the tween when that is built, so a later collection
    // does not change an earlier flight.
    int lastRejectedCoins = 0;
    // The number of flights that hold the lid open. While it is above 0, showing the chest leaves
    // the amount to the coming arrival.
    int lidRequests = 0;
    Tween counting;
    // Stays Unknown until an amount is first shown; taps on the chest are ignored until then.
    TreasureChestFillState fillState = TreasureChestFillState::Unknown;
    TreasureChestDisplayState displayState = TreasureChestDisplayState::Unknown;
    ReactiveProperty<endgame::TreasureChestStatus> status;
    // True once the save has reached the required level; one of the two conditions for an active
    // status.
    ReactiveProperty<bool> coinsOnGridAvailable;

    Inject<InGameTreasureChestExposer> chest{TreasureChestId};
    Inject<Node> flyingCoinsLayer{"Foreground/TreasureCoinsContainer"};
    Inject<TreasureChestValueController> value;
    Inject<ITreasureChestTutorials> tutorials;
    Inject<IObservable<TreasureChestTooltipClosed>> tooltipClosed;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<economy::IAnimationRewardsController> overlay;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
    Inject<levels::ILastUserSaveDataStream> userSaveChanges;
    Inject<gameplay_model::ICurrentGameplayService> gameplay;
    Inject<ingame::InGameBonusDisplayHelper> bonusButtons;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::AudioSignalsExposer> sounds;
    Inject<framework::ISimpleLightVibrationStream> vibration;
};

}  // namespace tessary::endgame
