#pragma once

#include "platform/reactive/subject.h"

namespace tessary::daily {

struct PremiumDailyRewardStatus {
    int SpinAvailable = 0;
};

/// The player's stock of premium spins. Only the debug panel adds to it.
class IPremiumDailyRewardStatusController {
public:
    virtual ~IPremiumDailyRewardStatusController() = default;
    /// Notifies when loading completes and after every `AddSpin`.
    virtual const IReadOnlyReactiveProperty<PremiumDailyRewardStatus>& StatusUpdate() const = 0;
    virtual PremiumDailyRewardStatus GetStatus() const = 0;
    /// The stock stops at 0.
    virtual void AddSpin(int spinCount) = 0;
};

enum class OpenPremiumDailyRewardSource { SplashMenuCarousel = 0, ClassicDailyReward = 1 };

struct WantToOpenPremiumDailyReward {
    OpenPremiumDailyRewardSource Source{};
};

enum class ClosePremiumDailyRewardReason { BackButton = 0 };

struct WantToClosePremiumDailyReward {
    ClosePremiumDailyRewardReason Reason = ClosePremiumDailyRewardReason::BackButton;
};

}  // namespace tessary::daily
