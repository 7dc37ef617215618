#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"
#include "meta/iq/internal/lexical_iq_all_time_best_controller.h"
#include "meta/iq/internal/lexical_iq_eligibility_service.h"
#include "meta/iq/internal/lexical_iq_history_controller.h"
#include "meta/iq/internal/lexical_iq_profile_popup_controller.h"
#include "meta/iq/internal/lexical_iq_statistics_controller.h"

namespace tessary::meta {
namespace {

template <class T, class Owner>
void BindPropertyOf(Container& container, const IReadOnlyReactiveProperty<T>& (Owner::*property)() const) {
    container.BindFrom<IReadOnlyReactiveProperty<T>, Owner>(property);
}

template <class Best>
void BindAllTimeBest(Container& container, std::string baseKey, std::optional<LexicalIQType> subScore) {
    container.Bind<LexicalIQAllTimeBestController<Best>>(std::move(baseKey), subScore);
    BindPropertyOf(container, &LexicalIQAllTimeBestController<Best>::AllTimeBest);
}

}  // namespace

void LexicalIQInstaller::InstallBindings(Container& container) const {
    BindController<LexicalIQHistoryController, IDebugConsoleLexicalIQController>(container);
    BindPropertyOf(container, &LexicalIQHistoryController::CurrentHistory);
    BindPropertyOf(container, &LexicalIQHistoryController::CurrentCumulative);

    BindController<LexicalIQStatisticsController>(container);
    BindPropertyOf(container, &LexicalIQStatisticsController::Statistics);
    BindPropertyOf(container, &LexicalIQStatisticsController::NextThreshold);

    using enum LexicalIQType;
    BindAllTimeBest<AllTimeBestLexicalIQValue>(container, "LexicalIQAllTimeBestLexicalIQ", std::nullopt);
    BindAllTimeBest<AllTimeBestBrainActivityValue>(container, "LexicalIQAllTimeBestBrainActivity", BrainActivity);
    BindAllTimeBest<AllTimeBestLexicalAgilityValue>(container, "LexicalIQAllTimeBestLexicalAgility", LexicalAgility);
    BindAllTimeBest<AllTimeBestVocabularyValue>(container, "LexicalIQAllTimeBestVocabulary", Vocabulary);
    BindAllTimeBest<AllTimeBestVisualizationValue>(container, "LexicalIQAllTimeBestVisualization", Visualization);

    BindController<LexicalIQEligibilityService, ILexicalIQEligibilityService>(container);

    BindController<LexicalIQProfilePopupController>(container);
    menus::BindPopupLayout(container, menus::PopupType::LexicalIQProfile, LexicalIQProfileRootId);
    menus::ShowPopupOn<menus::WantToShowLexicalIQPopupFromSplashMenu>(container, menus::PopupType::LexicalIQProfile);
}

}  // namespace tessary::meta
