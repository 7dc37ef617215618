/*
 * Tells the container how to build the lexical IQ feature: the records and their two properties,
 * the statistics controllers, the eligibility service, the all-time bests, and the popup with its
 * layout and trigger.
 */
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"
#include "meta/iq/internal/lexical_iq_all_time_bests.h"
#include "meta/iq/internal/lexical_iq_eligibility_service.h"
#include "meta/iq/internal/lexical_iq_history_controller.h"
#include "meta/iq/internal/lexical_iq_profile_popup_controller.h"

namespace tessary::meta {

void LexicalIQInstaller::InstallBindings(Container& container) const {
    using Records = LexicalIQCurrentUserRecordedValuesHistoryController;
    BindController<Records, IDebugConsoleLexicalIQController>(container);
    // Other classes can ask for the property without knowing its controller; the member function
    // is called on the bound Records to get it.
    container.BindFrom<IReadOnlyReactiveProperty<Records::History>, Records>(&Records::CurrentHistory);
    container.BindFrom<IReadOnlyReactiveProperty<Records::Cumulative>, Records>(&Records::CurrentCumulative);

    BindController<LexicalIQCurveValueController>(container);
    BindController<LexicalIQCurrentIQStatisticsValuesController>(container);
    BindController<LexicalIQNextThresholdController>(container);
    BindController<LexicalIQEligibiltyService, ILexicalIQEligibilityService>(container);

    // The string is the constructor's base key, to which the language is added in the preferences.
    // With another string, bests already stored would no longer be found.
    container.Bind<LexicalIQAllTimeBestLexicalIQController>("LexicalIQAllTimeBestLexicalIQ");
    container.Bind<LexicalIQAllTimeBestBrainActivityController>("LexicalIQAllTimeBestBrainActivity");
    container.Bind<LexicalIQAllTimeBestLexicalAgilityController>("LexicalIQAllTimeBestLexicalAgility");
    container.Bind<LexicalIQAllTimeBestVocabularyController>("LexicalIQAllTimeBestVocabulary");
    container.Bind<LexicalIQAllTimeBestVisualizationController>("LexicalIQAllTimeBestVisualization");

    BindController<LexicalIQProfilePopupController>(container);
    // The same root id is injected into the controller, which puts the popup's view there.
    menus::BindPopupLayout(container, menus::PopupType::LexicalIQProfile, LexicalIQProfileRootId);
    menus::ShowPopupOn<menus::WantToShowLexicalIQPopupFromSplashMenu>(container, menus::PopupType::LexicalIQProfile);
}

}  // namespace tessary::meta
