#pragma once

#include <array>
#include <string>

#include "economy/rewards/rewardable.h"
#include "platform/reactive/subject.h"
#include "platform/text/date_time.h"

namespace tessary::economy {

inline constexpr std::array TimedDiscountTypes{
    TimedDiscountType::BonusWordStarBoost, TimedDiscountType::RevealWord,
    TimedDiscountType::RevealLetter,       TimedDiscountType::Shuffle,
    TimedDiscountType::TripleHint,         TimedDiscountType::AdFreeDoubleStars,
    TimedDiscountType::AdFreeTripleStars,
};

struct TimedDiscountStatus {
    DateTime EndTime;  // on the device's clock
    bool Active = false;

    bool operator==(const TimedDiscountStatus&) const = default;
};

class ITimedDiscounts {
public:
    virtual ~ITimedDiscounts() = default;
    /// Inactive until loading has completed.
    virtual const IReadOnlyReactiveProperty<TimedDiscountStatus>& Status(TimedDiscountType type) const = 0;
    /// Features grant a discount through the signals below instead.
    virtual void SetNewEndDate(TimedDiscountType type, DateTime endDate) = 0;

    void SetNewEndDateFromDebugConsole(TimedDiscountType type, DateTime endDate) { SetNewEndDate(type, endDate); }
    bool IsActive(TimedDiscountType type) const { return Status(type).Value().Active; }
};

enum class RewardableSource { DailyReward = 0, RewardedVideoExtension = 1, Mission = 2, DailyPuzzle = 3, Quiz = 4 };

/// A discount just won, from whichever source.
struct NewTimedDiscount {
    RewardableSource Source{};
    economy::TimedDiscount TimedDiscount;
};

// Missions and quizzes grant a discount by injecting the `Subject` of their signal.

struct CollectTimedDiscountRewardFromMission {
    TimedDiscount Reward;
};

struct TimedDiscountRewardFromQuiz {
    economy::TimedDiscount TimedDiscount;
};

struct TimedDiscountTexts {
    std::string Title;
    std::string Description;
};

class ITimedDiscountLocalizationService {
public:
    virtual ~ITimedDiscountLocalizationService() = default;
    virtual TimedDiscountTexts GetLocalizationText(TimedDiscountType type, int duration) const = 0;

    TimedDiscountTexts GetLocalizationText(const TimedDiscount& discount) const {
        return GetLocalizationText(discount.Type, discount.Duration);
    }
};

}  // namespace tessary::economy
