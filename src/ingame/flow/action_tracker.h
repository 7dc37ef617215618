#pragma once

#include "platform/reactive/subject.h"

namespace tessary::ingame {

enum class InGameCounter {
    HintShuffleTotalUsage,
    HintTripleHintTotalUsage,
    /// Words revealed.
    HintShowAvailableTotalUsage,
    /// First letters revealed.
    HintShowStartTotalUsage,
    TotalBonusWordFound,
    TotalBonusWordBarCompleted,
};

enum class InGameTrackUpdateType { Loading = 0, InGameUpdate = 1 };

struct InGameCountSignal {
    int Count = 0;
    InGameTrackUpdateType UpdateType = InGameTrackUpdateType::Loading;
};

/// What the player has done since the game was installed.
class IInGameActionTracker {
public:
    virtual ~IInGameActionTracker() = default;
    virtual const IReadOnlyReactiveProperty<InGameCountSignal>& Total(InGameCounter counter) const = 0;
};

}  // namespace tessary::ingame
