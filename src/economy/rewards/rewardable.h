/*
 * Models rewards as small immutable objects, passed around through a shared pointer to const. A
 * concrete reward fixes its kind at compile time through the RewardOfKind base, which answers
 * GetRewardType, so a holder can branch on that value or ask As for the concrete type. MakeReward
 * creates the object and returns the handle that weighted table lines carry too.
 */
#pragma once

#include <memory>
#include <utility>

#include "economy/currencies/currency_type.h"

namespace tessary::economy {

// Matches the "rt" of a stored description: {"rt":9,"rc":{"a":3}} gives three CollectionImagePart,
// so renumbering changes what existing tables mean.
enum class RewardableType {
    Currency = 1,
    Theme = 2,
    TimedDiscount = 4,
    AvatarPart = 8,
    CollectionImagePart = 9,
    LeaderboardTrophy = 10,
};

enum class TimedDiscountType {
    BonusWordStarBoost = 1,
    RevealLetter = 2,
    RevealWord = 3,
    TripleHint = 4,
    AdFreeDoubleStars = 5,
    AdFreeTripleStars = 6,
    Shuffle = 9999,
};

/// Anything that a feature can grant.
class IRewardable {
public:
    virtual ~IRewardable() = default;
    virtual RewardableType GetRewardType() const = 0;

    /// Null for another kind: `if (const auto* currency = reward->As<Currency>())`.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }
};

/// Rewards never change, so tables, signals and reveals share them.
using Rewardable = std::shared_ptr<const IRewardable>;

/// `MakeReward<Currency>(CurrencyType::Coins, 15)`
template <class Kind, class... Fields>
Rewardable MakeReward(Fields&&... fields) {
    return std::make_shared<const Kind>(std::forward<Fields>(fields)...);
}

template <RewardableType Kind>
struct RewardOfKind : IRewardable {
    RewardableType GetRewardType() const final { return Kind; }
};

struct Currency final : RewardOfKind<RewardableType::Currency> {
    Currency(economy::CurrencyType currencyType, int amount) : CurrencyType(currencyType), Amount(amount) {}

    // Shares its name with its type, which it hides inside the struct; hence the economy:: here
    // and in the constructor.
    economy::CurrencyType CurrencyType;
    int Amount;
};

struct Theme final : RewardOfKind<RewardableType::Theme> {
    Theme() = default;
    explicit Theme(int id) : Id(id) {}

    int Id = 0;
};

struct TimedDiscount final : RewardOfKind<RewardableType::TimedDiscount> {
    TimedDiscount() = default;
    TimedDiscount(TimedDiscountType type, int duration) : Type(type), Duration(duration) {}

    // Starts at 0, which is no enumerator, so a default-built discount has no kind until one is
    // assigned.
    TimedDiscountType Type{};
    int Duration = 0;  // minutes
};

template <RewardableType Kind>
struct CountedReward final : RewardOfKind<Kind> {
    explicit CountedReward(int amount) : Amount(amount) {}

    int Amount;
};

using AvatarPart = CountedReward<RewardableType::AvatarPart>;
using CollectionImagePart = CountedReward<RewardableType::CollectionImagePart>;
using LeaderboardTrophy = CountedReward<RewardableType::LeaderboardTrophy>;

/// One line of a weighted table.
struct RewardableProbability {
    int Percent = 0;
    Rewardable Reward;
};

}  // namespace tessary::economy
