/*
 * Drives the animation previews of the debug panel and checks what they pay at once and which
 * reveal follows. Preview uses a button while it records currency updates, Overlay reads the
 * status of the reveal, and Playing builds the status expected once it runs. The tests rest on
 * timing: a reveal has not begun when its button returns, and is under way 3.5 seconds later.
 */
#include "debug/tests/debug_panel_test.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "platform/testing/frame_test.h"

namespace tessary::debug {
namespace {

using namespace economy;
using namespace testing;
using enum CurrencyType;
using Gains = std::vector<std::pair<CurrencyType, int>>;

class PreviewsTest : public DebugPanelTest {
protected:
    void SetUp() override {
        StartAtHome();
        OpenPage("Animation Rewards");
    }

    // Listens only while the button is used, so a payment that came later would be missing from
    // the result. The recorder must exist before Use, and the gains keep the order in which they
    // were published.
    Gains Preview(const std::string& name) {
        const Recorder updates(Resolve<ICurrencyUpdateStream>());
        Use("TestAnimation" + name);
        Gains gains;
        for (const CurrencyUpdate& update : updates.Values) {
            EXPECT_EQ(update.Reason, CurrencyUpdateReason::DebugConsoleAnimation);
            gains.emplace_back(update.Type, update.Amount);
        }
        return gains;
    }

    const IReadOnlyReactiveProperty<AnimationRewardsStatus>& Overlay() const {
        return Resolve<IReadOnlyReactiveProperty<AnimationRewardsStatus>>();
    }

    static AnimationRewardsStatus Playing(AnimationType type) { return {AnimationSource::DebugConsole, type, true}; }
};

TEST_F(PreviewsTest, EachPaysAtOnceAndPlaysItsReveal) {
    // Paid is compared as an ordered list, so the place of the coins counts: first in the bundle
    // with three bonuses, last in the one with two. An empty list means that no currency update
    // may be published.
    const struct {
        const char* Name;
        AnimationType Reveal;
        Gains Paid;
    } previews[] = {
        {"Coins", AnimationType::Coins, {{Coins, 123}}},
        {"GiftCoins", AnimationType::GiftCoins, {{Coins, 123}}},
        {"Reveal", AnimationType::Reveal, {{BonusRevealWord, 1}}},
        {"Hint", AnimationType::Hint, {{BonusHint, 1}}},
        {"TripleHint", AnimationType::TripleHint, {{BonusTripleHint, 1}}},
        {"GiftReveal", AnimationType::GiftReveal, {{BonusRevealWord, 1}}},
        {"GiftHint", AnimationType::GiftHint, {{BonusHint, 1}}},
        {"GiftTripleHint", AnimationType::GiftTripleHint, {{BonusTripleHint, 1}}},
        {"TripleStars", AnimationType::GiftTripleStars, {{TripleStars, 1}}},
        {"BonusWord", AnimationType::GiftBonusWord, {}},
        {"Coffre", AnimationType::TreasureChest, {{Coins, 123}}},
        {"AvatarsSolo", AnimationType::AvatarCommonSingle, {}},
        {"AvatarsDuo", AnimationType::AvatarCommonMultiple, {}},
        {"AvatarsQuad", AnimationType::AvatarCommonMultiple, {}},
        {"AvatarsWP", AnimationType::AvatarCommonMultiple, {}},
        {"AvatarsGold", AnimationType::AvatarGoldSingle, {}},
        {"BundleWith3Bonuses",
         AnimationType::Bundle,
         {{Coins, 123}, {BonusShuffle, 3}, {BonusHint, 1}, {BonusRevealWord, 2}}},
        {"BundleWith2Bonuses", AnimationType::Bundle, {{BonusShuffle, 2}, {BonusHint, 1}, {Coins, 123}}},
        {"BundleWith1BonusAndNoCoin", AnimationType::Bundle, {{BonusHint, 2}}},
        {"BundleWith1Bonus", AnimationType::Bundle, {{Coins, 123}, {BonusHint, 2}}},
    };
    for (const auto& [name, reveal, paid] : previews) {
        EXPECT_EQ(Preview(name), paid) << name;
        // The rows share one session, so this also shows that the reveal of the row before no
        // longer counts as ongoing.
        EXPECT_FALSE(Overlay().Value().OnGoing) << name;
        Wait(3.5);
        EXPECT_EQ(Overlay().Value(), Playing(reveal)) << name;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << name;
    }
}

TEST_F(PreviewsTest, AGiftWithADiscountStartsItInsteadOfPaying) {
    const std::pair<const char*, TimedDiscountType> gifts[] = {{"GiftReveal", TimedDiscountType::RevealWord},
                                                               {"GiftHint", TimedDiscountType::RevealLetter},
                                                               {"GiftTripleHint", TimedDiscountType::TripleHint}};
    // From here on, the three gifts that pay one bonus each in the test above publish no currency
    // update.
    Use("AnimationWithDiscount");
    for (const auto& [name, discount] : gifts) {
        EXPECT_THAT(Preview(name), IsEmpty());
        EXPECT_TRUE(Resolve<ITimedDiscounts>().IsActive(discount)) << name;
        Wait(3.5);
        EXPECT_TRUE(Overlay().Value().OnGoing) << name;
    }
}

TEST_F(PreviewsTest, ASecondOneTakesThePlaceOfOneThatStillWaits) {
    const Recorder shown(Overlay());
    Preview("Hint");
    Wait(1);
    Preview("Reveal");
    Wait(2.8);
    // By now 3.8 seconds have passed since the first button and 2.8 since the second, so the hint
    // would be showing if it had kept its own wait.
    EXPECT_FALSE(Overlay().Value().OnGoing);
    Wait(0.8);
    EXPECT_THAT(shown.Values, ElementsAre(AnimationRewardsStatus{}, Playing(AnimationType::Reveal)));
    // The hint was paid at once, although its reveal was never shown.
    EXPECT_EQ(Balance(BonusHint), 4);
}

}  // namespace
}  // namespace tessary::debug
