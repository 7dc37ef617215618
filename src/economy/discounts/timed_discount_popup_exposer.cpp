/*
 * Fills the named values of a discount card: texts from the localization service, an icon by kind,
 * the minutes won, and a flag that singles out the star boost.
 */
#include "economy/discounts/timed_discount_popup_exposer.h"

#include "economy/rewards/reward_icons.h"

namespace tessary::economy {

void TimedDiscountPopupExposer::SetTimedDiscount(const TimedDiscount& timedDiscount) const {
    const auto [title, description] = texts->GetLocalizationText(timedDiscount);
    Set("title", title);
    Set("description", description);
    Set("icon", IconOf(timedDiscount.Type));
    Set("minutes", localization->Get("TimedDiscount_Popup_PlusMinutes", "*{0} min*", timedDiscount.Duration));
    Set("starBoost", timedDiscount.Type == TimedDiscountType::BonusWordStarBoost);
}

}  // namespace tessary::economy
