#pragma once

#include <string>
#include <vector>

#include "economy/rewards/rewardable.h"
#include "platform/reactive/subject.h"

namespace tessary::economy {

/// Who asked for a reveal.
enum class AnimationSource {
    None = 0,
    DebugConsole = 1,
    DailyReward = 2,
    PremiumDailyReward = 3,
    EndGame = 4,
    InGameAd = 5,
    AchievementsPopup = 6,
    InGameRewardAchievementSection = 7,
    PostShopPopup = 8,
    QuizMenu = 9,
    DailyPuzzle = 10,
    InGame = 12,
    Leaderboard = 14,
    DailyMissionRewardCollectionPopup = 15,
    Profile = 16,
};

enum class AnimationType {
    None = 0,
    GiftHint = 1,
    GiftReveal = 2,
    GiftTripleHint = 3,
    GiftBonusWord = 5,
    GiftCoins = 6,
    GiftTripleStars = 7,
    Coins = 8,
    Hint = 9,
    Reveal = 10,
    TripleHint = 11,
    TreasureChest = 12,
    AvatarCommonMultiple = 15,
    AvatarCommonSingle = 16,
    AvatarGoldSingle = 17,
    Bundle = 18,
};

enum class AnimationRewardBundleType { None = 0, Stone = 1, Bronze = 2, Silver = 3, Gold = 4, Jade = 5, Diamond = 6 };

struct AnimationRewardConfig {
    AnimationSource Source = AnimationSource::None;
    AnimationType Type = AnimationType::None;
    /// One reward; coins and up to three kinds of bonus for a bundle; none for the avatar kinds.
    std::vector<Rewardable> Rewards{};
    /// The reward is a timed discount on the bonus instead of a number of them.
    bool Discount = false;
    /// The pictures of the avatar kinds: their keys.
    std::vector<std::string> AssetsAddress{};
    AnimationRewardBundleType BundleType = AnimationRewardBundleType::None;
};

/// Inject it as `IReadOnlyReactiveProperty` or as `IObservable`.
struct AnimationRewardsStatus {
    AnimationSource Source = AnimationSource::None;
    AnimationType Type = AnimationType::None;
    bool OnGoing = false;

    bool operator==(const AnimationRewardsStatus&) const = default;
};

/// The coins of a reveal have reached the counter.
struct AnimationRewardsStartCoinsIncrement {};

/// The full-screen reveal of a reward. It only shows: crediting is the caller's business.
/// There is no queue, so a request made during a reveal takes the overlay over.
class IAnimationRewardsController {
public:
    virtual ~IAnimationRewardsController() = default;
    /// However it ends, the overlay is hidden by then and the status says so.
    virtual Task<> WaitForRewardAnimation(AnimationRewardConfig givenConfig, CancellationToken token) = 0;

    void PlayRewardAnimation(AnimationRewardConfig givenConfig, const CancellationToken& token) {
        WaitForRewardAnimation(std::move(givenConfig), token).Forget();
    }
};

// These throw std::out_of_range for what has no such reveal.
AnimationType GetGiftTypeFromCurrencyType(CurrencyType type);
AnimationType GetNoGiftAnimationFromCurrencyType(CurrencyType type);
AnimationType GetGiftAnimationFromTimedDiscountType(TimedDiscountType type);

/// The gift box that holds this currency or timed discount.
AnimationRewardConfig GiftReveal(AnimationSource source, const Rewardable& reward);

/// The player's picture, for the profile button that avatar rewards fly to.
class IRewardProfilePictureProvider {
public:
    virtual ~IRewardProfilePictureProvider() = default;
    /// An avatar's id; empty for the fallback picture.
    virtual Task<std::string> GetProfilePicture(CancellationToken token) = 0;
};

}  // namespace tessary::economy
