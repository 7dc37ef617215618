/*
 * Builds the title and description of a discount from its row in the terms table, with numbers
 * formatted by the localization manager.
 */
#include "economy/discounts/internal/timed_discount_localization_service.h"

#include "economy/discounts/internal/discount_terms.h"

namespace tessary::economy {

TimedDiscountTexts TimedDiscountLocalizationService::GetLocalizationText(TimedDiscountType type, int duration) const {
    const DiscountTerms& terms = TermsOf(type);
    std::vector<std::string> parameters;
    // The order matters, as the texts refer to parameters by position: discounted value, normal
    // value, minutes. Empty keys are skipped, so an ad-free kind has its minutes first.
    for (const std::string_view key : {terms.DiscountedValueKey, terms.NormalValueKey}) {
        if (!key.empty()) parameters.push_back(localization->GetNumberStringFormat(config->GetIntValue(key)));
    }
    parameters.push_back(localization->GetNumberStringFormat(duration));

    return {localization->Get(Format("TimedDiscount_Popup_Title_{0}", terms.TextName)),
            localization->Get(Format("TimedDiscount_Popup_Desc_{0}", terms.TextName), terms.FallbackDescription,
                              parameters)};
}

}  // namespace tessary::economy
