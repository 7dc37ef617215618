/*
 * Holds one constant row for each kind of timed discount: where its end date is stored, which
 * texts and configuration values it uses, and which video extends it. The stream, the texts and
 * the status controller all read these rows, so they agree on the keys of a kind.
 */
#include "economy/discounts/internal/discount_terms.h"

#include <algorithm>
#include <stdexcept>

#include "levels/config/default_config_keys.h"

namespace tessary::economy {
namespace {

using enum ads::RewardedAdSourceType;
using namespace levels::DefaultConfigKeys;

// {0} takes the discounted value, {1} the normal one and {2} the minutes, the order in which
// GetLocalizationText fills its parameters.
constexpr std::string_view PriceCut = "*Indice = {0} pièces\n(au lieu de {1}) pendant {2} minutes.*";

// The ad-free rows stop after their description and leave the rest at its defaults; with no value
// keys, the minutes become their {0}. Changing a save key would lose the end dates already stored
// under the old one.
constexpr DiscountTerms Terms[] = {
    {TimedDiscountType::BonusWordStarBoost, "TimedDiscount_BonusWordStarBoost_EndTime", "BonusStarBoost",
     "*{0} bonus words = 1 star\n(instead of {1} for 1) for {2} minutes*",
     GridBonusWordsCountNeededToUnlockStarOnStarBoost, GridBonusWordsCountNeededToUnlockStar, BonusWordStarBoostUpgrade,
     TimedDiscountBonusWordStarBoostRewardedExtension},
    {TimedDiscountType::RevealLetter, "TimedDiscount_RevealLetter_EndTime", "BonusRevealLetter", PriceCut,
     GridBonusRevealLetterDiscountedCurrencyCost, GridBonusRevealLetterCurrencyCost, RevealLetterDiscountUpgrade,
     TimedDiscountRevealLetterRewardedExtension},
    {TimedDiscountType::RevealWord, "TimedDiscount_RevealWord_EndTime", "BonusRevealWord", PriceCut,
     GridBonusRevealWordDiscountedCurrencyCost, GridBonusRevealWordCurrencyCost, RevealWordDiscountUpgrade,
     TimedDiscountRevealWordRewardedExtension},
    {TimedDiscountType::TripleHint, "TimedDiscount_TripleHint_EndTime", "BonusTripleHint", PriceCut,
     GridBonusTripleHintDiscountedCurrencyCost, GridBonusTripleHintCurrencyCost, TripleHintDiscountUpgrade,
     TimedDiscountTripleHintRewardedExtension},
    {TimedDiscountType::Shuffle, "TimedDiscount_Shuffle_EndTime", "BonusShuffle", PriceCut,
     GridBonusShuffleDiscountedCurrencyCost, GridBonusShuffleCurrencyCost, ShuffleDiscountUpgrade,
     TimedDiscountShuffleRewardedExtension},
    {TimedDiscountType::AdFreeDoubleStars, "TimedDiscount_AdFreeDoubleStars_EndTime", "AdFreeDoubleStars",
     "*Double Stars Ad-free for {0} minutes.*"},
    {TimedDiscountType::AdFreeTripleStars, "TimedDiscount_AdFreeTripleStars_EndTime", "AdFreeTripleStars",
     "*Triple Stars Ad-free for {0} minutes.*"},
};

}  // namespace

std::span<const DiscountTerms> AllDiscountTerms() {
    return Terms;
}

const DiscountTerms& TermsOf(TimedDiscountType type) {
    // Searches by Type, since the rows stand in another order than TimedDiscountTypes and cannot
    // be indexed by kind.
    const auto* terms = std::ranges::find(Terms, type, &DiscountTerms::Type);
    if (terms == std::end(Terms)) throw std::out_of_range("type");
    return *terms;
}

}  // namespace tessary::economy
