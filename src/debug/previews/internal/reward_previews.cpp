/*
 * Pays out sample rewards and plays the matching reveal animation. The public methods pick an
 * animation type and a reward, then go through Give, or through Credit and Show for bundles;
 * avatars go to Show alone and change no balance. All routes end in PlayAnimation, which marks the
 * source and starts a delayed coroutine. Payment happens at once and only the animation waits, so
 * cancelling a preview does not take back what it paid. The previews share one cancellation
 * source, which lets a new one replace the last.
 */
#include "debug/previews/reward_previews.h"

#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/core/controller.h"
#include "platform/time/clock.h"

namespace tessary::debug {
namespace {

using namespace economy;
using Bundle = AnimationRewardBundleType;
using Currencies = std::vector<Currency>;

constexpr double SecondsToClosePanel = 3;
// Sets both the real end of the discount and the length shown in its reveal, so the two agree.
constexpr int DiscountMinutes = 1;

// A fixed amount shared by the coin, gift coin and chest previews and the bundles with coins, so
// each of them adds 123 coins.
Currency SomeCoins() {
    return {CurrencyType::Coins, 123};
}
Currency Hints(int amount) {
    return {CurrencyType::BonusHint, amount};
}
Currency Reveals(int amount) {
    return {CurrencyType::BonusRevealWord, amount};
}
Currency TripleHints(int amount) {
    return {CurrencyType::BonusTripleHint, amount};
}
Currency Shuffles(int amount) {
    return {CurrencyType::BonusShuffle, amount};
}

class DebugConsoleAnimationRewards final : public IDebugConsoleAnimationRewards {
    void Coins() override { Give(AnimationType::Coins, SomeCoins()); }
    void GiftCoins() override { Give(AnimationType::GiftCoins, SomeCoins()); }
    void Reveal() override { Give(AnimationType::Reveal, Reveals(1)); }
    void Hint() override { Give(AnimationType::Hint, Hints(1)); }
    void TripleHint() override { Give(AnimationType::TripleHint, TripleHints(1)); }
    // The braces can only build a Currency here, since an enum cannot be made from two values, so
    // this picks the Give overload that credits a balance. The next method passes a
    // TimedDiscountType and picks the other.
    void TripleStars() override { Give(AnimationType::GiftTripleStars, {CurrencyType::TripleStars, 1}); }
    void BonusWord() override { Give(AnimationType::GiftBonusWord, TimedDiscountType::BonusWordStarBoost); }
    void Coffre() override { Give(AnimationType::TreasureChest, SomeCoins()); }

    // With the discount no word reveal is credited: the two branches share the animation type but
    // differ in what is given. GiftHint and GiftTripleHint work the same way.
    void GiftReveal(bool discount) override {
        if (discount) return Give(AnimationType::GiftReveal, TimedDiscountType::RevealWord);
        Give(AnimationType::GiftReveal, Reveals(1));
    }
    void GiftHint(bool discount) override {
        if (discount) return Give(AnimationType::GiftHint, TimedDiscountType::RevealLetter);
        Give(AnimationType::GiftHint, Hints(1));
    }
    void GiftTripleHint(bool discount) override {
        if (discount) return Give(AnimationType::GiftTripleHint, TimedDiscountType::TripleHint);
        Give(AnimationType::GiftTripleHint, TripleHints(1));
    }

    void AvatarsSolo() override { Show(AnimationType::AvatarCommonSingle, {"Sports_04"}); }
    void AvatarsDuo() override { Show(AnimationType::AvatarCommonMultiple, {"Sports_03", "Sports_02"}); }
    // Uses the same animation type as AvatarsDuo; only the number of assets differs, four here
    // against two there and six in AvatarsWP.
    void AvatarsQuad() override {
        Show(AnimationType::AvatarCommonMultiple, {"Sports_03", "Sports_02", "Sports_04", "Sports_01"});
    }
    void AvatarsWP() override {
        Show(AnimationType::AvatarCommonMultiple,
             {"Sports_03", "Sports_02", "Sports_04", "Sports_01", "Pets_03", "Birds_02"});
    }
    void AvatarsGold() override { Show(AnimationType::AvatarGoldSingle, {"Christmas_01"}); }

    // The number in the name counts kinds of bonus, not units: shuffles, hints and reveals make
    // three kinds, though 3 + 1 + 2 = 6 units are paid. The amounts are written once for Credit
    // and once for Show, so change both together or the reveal will show something other than what
    // was paid.
    void Bundle3Bonus() override {
        Credit({SomeCoins(), Shuffles(3), Hints(1), Reveals(2)});
        Show(AnimationType::Bundle, Currencies{SomeCoins(), Hints(1), Shuffles(3), Reveals(2)}, Bundle::Gold);
    }
    void Bundle2Bonus() override {
        Credit({Shuffles(2), Hints(1), SomeCoins()});
        Show(AnimationType::Bundle, Currencies{SomeCoins(), Hints(1), Shuffles(2)}, Bundle::Silver);
    }
    void Bundle1Bonus() override {
        Credit({SomeCoins(), Hints(2)});
        Show(AnimationType::Bundle, Currencies{SomeCoins(), Hints(2)}, Bundle::Stone);
    }
    void Bundle1BonusNoCoin() override {
        Credit({Hints(2)});
        Show(AnimationType::Bundle, Currencies{Hints(2)}, Bundle::Jade);
    }

    void Give(AnimationType type, const Currency& currency) {
        Credit({currency});
        Show(type, Currencies{currency}, Bundle::None);
    }

    // The end is counted from now, while the reveal starts three seconds later, so about 57 of the
    // 60 seconds are left when the animation begins. No balance is touched.
    void Give(AnimationType type, TimedDiscountType discount) {
        discounts->SetNewEndDateFromDebugConsole(discount, clock->Now().AddMinutes(DiscountMinutes));
        PlayAnimation(
            {.Type = type, .Rewards = {MakeReward<TimedDiscount>(discount, DiscountMinutes)}, .Discount = true});
    }

    void Credit(const Currencies& currencies) {
        for (const Currency& currency : currencies)
            balances->TryTransaction(currency.CurrencyType, CurrencyUpdateReason::DebugConsoleAnimation,
                                     currency.Amount);
    }

    // Only displays: callers must have credited the currencies already. Each becomes one reward,
    // in the order given, which is the order to change for the reveal.
    void Show(AnimationType type, const Currencies& currencies, Bundle bundle) {
        AnimationRewardConfig config{.Type = type, .BundleType = bundle};
        for (const Currency& currency : currencies) config.Rewards.push_back(MakeReward<Currency>(currency));
        PlayAnimation(std::move(config));
    }

    void Show(AnimationType type, std::initializer_list<std::string> avatars) {
        PlayAnimation({.Type = type, .AssetsAddress = avatars});
    }

    // The single way to an animation, so the debug source is set for every preview. Renewing the
    // token cancels a preview still waiting or playing, and nobody awaits the new task.
    void PlayAnimation(AnimationRewardConfig config) {
        config.Source = AnimationSource::DebugConsole;
        PlayLater(std::move(config), oldToken.Renew()).Forget();
    }

    // Config and token are taken by value because the coroutine outlives the call to
    // PlayAnimation; references would dangle after the first suspension. The token goes to both
    // waits, so a new preview can stop this one during the delay or during the animation.
    Task<> PlayLater(AnimationRewardConfig config, CancellationToken token) {
        co_await Delay(SecondsToClosePanel, token);
        co_await overlay->WaitForRewardAnimation(std::move(config), token);
    }

    CancellationTokenSource oldToken;

    Inject<IAnimationRewardsController> overlay;
    Inject<ICurrenciesBalanceController> balances;
    Inject<ITimedDiscounts> discounts;
    Inject<IClock> clock;
};

}  // namespace

void RewardPreviewsInstaller::InstallBindings(Container& container) const {
    BindController<DebugConsoleAnimationRewards, IDebugConsoleAnimationRewards>(container);
}

}  // namespace tessary::debug
