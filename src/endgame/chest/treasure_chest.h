#pragma once

#include <vector>

#include "endgame/chest/treasure_chest_signals.h"
#include "platform/engine/timeline.h"

namespace tessary::endgame {

/// One coin that a found word sets free.
struct CoinToCollect {
    /// The coin on the grid. A flying copy takes its place and size, and it is hidden then.
    Node CoinContainer;
    /// Played first, if there is one.
    Timeline FreeCoinTimeline{};
    int CoinAmount = 1;
    double MovementDuration = 0.5;
    Ease MovementEasing = Ease::InQuad;
};

/// The chest beside the bonus buttons, which golden words fill. Its content is the balance of `Safe`.
class ITreasureChestController {
public:
    virtual ~ITreasureChestController() = default;

    virtual const IReadOnlyReactiveProperty<endgame::TreasureChestStatus>& TreasureChestStatus() const = 0;
    virtual const IReadOnlyReactiveProperty<bool>& CoinsOnGridAvailable() const = 0;

    /// The coins that the grid being set up carries.
    virtual void SetLevelTreasureAmount(int amount) = 0;
    virtual bool CurrentLevelAllowTreasureChest() const = 0;
    /// The level's coins; 0 outside a grid.
    virtual int GetCurrentAmount() const = 0;
    int GetAvailableTreasureAmount() const { return CurrentLevelAllowTreasureChest() ? GetCurrentAmount() : 0; }

    /// Books the coins. The chest shows them when they arrive, so ask for their flight right after.
    virtual void CollectCoins(const std::vector<CoinToCollect>& coins) = 0;
    virtual Tween GetCollectCoinsAnimation(const std::vector<CoinToCollect>& coins) = 0;

    virtual void SetTreasureState(TreasureChestDisplayState state) = 0;
    /// Hides it at once.
    virtual void ResetVisibility() = 0;
};

/// The four tooltips that introduce the chest. Each `TryTo…` answers whether its tooltip was due;
/// `TreasureChestTooltipClosed` tells when it is gone.
class ITreasureChestTutorials {
public:
    virtual ~ITreasureChestTutorials() = default;

    /// The last tooltip that came by itself and was closed; 0 for none.
    virtual int GetTreasureChestCompletedStep() const = 0;
    virtual void SaveTreasureChestCompletedStep(int step) = 0;
    virtual bool IsDisplayingTutorial() const = 0;
    virtual bool ShouldShowEnterLevelTutorial() const = 0;
    virtual bool TryToDisplayTutorialEnterLevel() = 0;
    virtual bool ShouldShowTutorialBeforeCollect() const = 0;
    virtual bool TryToDisplayTutorialBeforeCollect() = 0;
    virtual bool ShouldShowTutorialAfterCollect() const = 0;
    virtual bool TryToDisplayAfterCollectTutorial() = 0;
};

}  // namespace tessary::endgame
