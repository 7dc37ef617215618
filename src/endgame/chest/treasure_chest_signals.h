/*
 * Plain enums and structs with which the treasure chest's fill level, visibility, coins, opening
 * and tooltips are told to other code.
 */
#pragma once

#include <optional>

namespace tessary::endgame {

// The numbers rise with the content, so known states can be compared, and `Unknown` sorts below
// them.
enum class TreasureChestFillState { Unknown = -1, BelowMinimumLimit = 0, AboveMinimumLimit = 1, Full = 2 };
// `Unknown` is 0 here, so a value-initialised state is `Unknown`, whereas a value-initialised
// `TreasureChestFillState` is `BelowMinimumLimit`.
enum class TreasureChestDisplayState { Unknown = 0, Shown = 1, Hidden = 2 };
enum class TreasureChestTooltipOpenedReason { Automatic = 0, UserClickedOnTreasureChest = 1 };
enum class TreasureChestTooltipClosedReason { ClassicClose = 0, WantOpenChest = 1 };
enum class TreasureChestOpenLocation { InGame = 1 };

/// Whether the chest takes part in the in-game screen.
struct TreasureChestStatus {
    bool Active = false;
};

struct TreasureChestsCoinsCollected {
    int CoinsValue = 0;
};

struct TreasureChestsCollectCoinsAnimationComplete {};

struct TreasureChestOpened {
    int TreasureChestAmount = 0;
    // Empty unless the sender names a place, so test it before reading.
    std::optional<TreasureChestOpenLocation> Location;
};

struct TreasureChestTooltipOpened {
    int TooltipStepNumber = 0;
    TreasureChestTooltipOpenedReason OpenReason{};
};

struct TreasureChestTooltipClosed {
    int TooltipStepNumber = 0;
    TreasureChestTooltipOpenedReason OpenReason{};
    TreasureChestTooltipClosedReason CloseReason{};
};

}  // namespace tessary::endgame
