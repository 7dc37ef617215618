/*
 * Builds the debug console's pages for reward animations, the two daily wheels and timed
 * discounts. Each category gives a page name and a list that ties option names to methods of an
 * injected controller, so a tapped option goes almost straight to that controller. The exceptions
 * are the discount switch, which is kept here and handed to the gift previews, and the daily
 * reset, which runs in two steps. The animation and daily lists refer back into their category
 * objects, so those objects must outlive the lists. BindRewardCategories puts the categories into
 * the container.
 */
#include "daily/wheel/daily_reward.h"
#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/wheel_cheats.h"
#include "debug/options/internal/categories.h"
#include "debug/previews/reward_previews.h"
#include "platform/storage/preference_store.h"

namespace tessary::debug {
namespace {

// The overrides are private because callers reach them through IDebugConsoleOptionsCategory. The
// same holds for the other categories below.
class AnimationRewardsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Animation Rewards"; }

    // An option name is also its address in the tests, which look for "DebugOption/" followed by
    // the name, so a rename here must be made there too.
    OptionList GetOptions() override {
        using Previews = IDebugConsoleAnimationRewards;
        // A reference rather than a copy: the list is built once per call, while the switch can be
        // flipped afterwards. Bound by value, the three gift previews would keep the value from
        // the time the list was built, which at first is false.
        const auto discount = std::cref(withDiscount);
        return {
            Field("AnimationWithDiscount", withDiscount),
            Call("TestAnimationCoins", previews, &Previews::Coins),
            Call("TestAnimationGiftCoins", previews, &Previews::GiftCoins),
            Call("TestAnimationReveal", previews, &Previews::Reveal),
            Call("TestAnimationHint", previews, &Previews::Hint),
            Call("TestAnimationTripleHint", previews, &Previews::TripleHint),
            Call("TestAnimationGiftReveal", previews, &Previews::GiftReveal, discount),
            Call("TestAnimationGiftHint", previews, &Previews::GiftHint, discount),
            Call("TestAnimationGiftTripleHint", previews, &Previews::GiftTripleHint, discount),
            Call("TestAnimationTripleStars", previews, &Previews::TripleStars),
            Call("TestAnimationBonusWord", previews, &Previews::BonusWord),
            Call("TestAnimationCoffre", previews, &Previews::Coffre),
            Call("TestAnimationAvatarsSolo", previews, &Previews::AvatarsSolo),
            Call("TestAnimationAvatarsDuo", previews, &Previews::AvatarsDuo),
            Call("TestAnimationAvatarsQuad", previews, &Previews::AvatarsQuad),
            Call("TestAnimationAvatarsWP", previews, &Previews::AvatarsWP),
            Call("TestAnimationAvatarsGold", previews, &Previews::AvatarsGold),
            Call("TestAnimationBundleWith3Bonuses", previews, &Previews::Bundle3Bonus),
            Call("TestAnimationBundleWith2Bonuses", previews, &Previews::Bundle2Bonus),
            Call("TestAnimationBundleWith1BonusAndNoCoin", previews, &Previews::Bundle1BonusNoCoin),
            Call("TestAnimationBundleWith1Bonus", previews, &Previews::Bundle1Bonus),
        };
    }

    // Shared by the switch and the gift previews for reveal, hint and triple hint. The other
    // previews take no argument and ignore it. It starts false, so a gift pays the bonus itself
    // until the switch is used.
    bool withDiscount = false;
    Inject<IDebugConsoleAnimationRewards> previews;
};

class DailyRewardsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Daily Rewards"; }

    // The options named Next... only choose what the wheel will pay; the player still has to spin
    // it. With NextDailyRewardIsTimeDiscountStars, for example, the wheel test spins and then
    // expects the BonusWordStarBoost discount to be active.
    OptionList GetOptions() override {
        using Wheel = IDebugConsoleDailyRewardController;
        return {
            Operation("ResetDailyReward", [this] { ResetDailyReward(); }),
            Call("NextDailyRewardIsCoin", wheel, &Wheel::SetNextRewardAsCoin),
            Call("NextDailyRewardIsHint", wheel, &Wheel::SetNextRewardAsHint),
            Call("NextDailyRewardIsRevealWord", wheel, &Wheel::SetNextRewardAsRevealWord),
            Call("NextDailyRewardIsTripleHint", wheel, &Wheel::SetNextRewardAsTripleHint),
            Call("NextDailyRewardIsTimeDiscountHint", wheel, &Wheel::SetNextRewardAsTimedDiscountHint),
            Call("NextDailyRewardIsTimeDiscountRevealWord", wheel, &Wheel::SetNextRewardAsTimedDiscountRevealWord),
            Call("NextDailyRewardIsTimeDiscountTripleHint", wheel, &Wheel::SetNextRewardAsTimedDiscountTripleHint),
            Call("NextDailyRewardIsTimeDiscountStars", wheel, &Wheel::SetNextRewardAsTimedDiscountStars),
            Call("NextDailyRewardIsTripleStars", wheel, &Wheel::SetNextRewardAsTripleStars),
        };
    }

    // The order matters: the saved time of the last reward is deleted first, so that the
    // availability check that follows no longer finds it. Without the check, the controller would
    // not be told of the change, and the wheel test expects a free spin right after this call.
    void ResetDailyReward() {
        PrefsHelper::DeleteAndSave(daily::DailyRewardPlayerPrefKeys::LastConsumedDailyRewardTimePlayerPrefKey);
        availability->CheckAvailability();
    }

    Inject<IDebugConsoleDailyRewardController> wheel;
    Inject<daily::IDailyRewardAvailableController> availability;
};

// The tests use AddSpin first, then a reward, then Open, and spin once the panel is closed.
class PremiumDailyRewardCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Premium Daily Reward"; }

    OptionList GetOptions() override {
        using Wheel = IDebugConsolePremiumDailyRewardController;
        return {
            Call("NextPremiumDailyRewardIsCoin", wheel, &Wheel::SetNextRewardAsCoin),
            Call("NextPremiumDailyRewardIsHint", wheel, &Wheel::SetNextRewardAsHint),
            Call("NextPremiumDailyRewardIsRevealWord", wheel, &Wheel::SetNextRewardAsRevealWord),
            Call("NextPremiumDailyRewardIsTripleHint", wheel, &Wheel::SetNextRewardAsTripleHint),
            Call("NextPremiumDailyRewardIsBundle", wheel, &Wheel::SetNextRewardAsBundle),
            Call("Open", wheel, &Wheel::OpenPremiumDailyRewardPopup),
            Call("AddSpin", wheel, &Wheel::AddSpin),
        };
    }

    Inject<IDebugConsolePremiumDailyRewardController> wheel;
};

// The tests build these option names from the enum, as "SetTimedDiscountFor", the name of the
// TimedDiscountType and "For1Minute". RevealLetter gives
// SetTimedDiscountForRevealLetterFor1Minute, so a new discount should follow the same pattern.
class ShopCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Shop"; }

    OptionList GetOptions() override {
        using Discounts = IDebugConsoleDiscountController;
        return {
            Call("SetTimedDiscountForBonusWordStarBoostFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForBonusWordStarBoostFor1Minute),
            Call("SetTimedDiscountForRevealWordFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForRevealWordFor1Minute),
            Call("SetTimedDiscountForRevealLetterFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForRevealLetterFor1Minute),
            Call("SetTimedDiscountForTripleHintFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForTripleHintFor1Minute),
            Call("SetTimedDiscountForAdFreeDoubleStarsFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForAdFreeDoubleStarsFor1Minute),
            Call("SetTimedDiscountForAdFreeTripleStarsFor1Minute", discounts,
                 &Discounts::SetTimedDiscountForAdFreeTripleStarsFor1Minute),
        };
    }

    Inject<IDebugConsoleDiscountController> discounts;
};

}  // namespace

// The categories sit in an unnamed namespace, so this function is the only way to them from
// outside. The order of the list does not set the order of the pages, which the panel test expects
// sorted by label.
void BindRewardCategories(Container& container) {
    BindCategories<AnimationRewardsCategory, DailyRewardsCategory, PremiumDailyRewardCategory, ShopCategory>(container);
}

}  // namespace tessary::debug
