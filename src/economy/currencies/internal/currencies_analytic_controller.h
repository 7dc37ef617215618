#pragma once

#include "analytics/client/event_logger.h"
#include "economy/currencies/currencies.h"
#include "economy/currencies/internal/soft_currency_max_gauge_service.h"
#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "menus/navigation/level_navigation.h"
#include "meta/quiz/quiz_progression.h"
#include "platform/sdk/tagging.h"

namespace tessary::economy {

/// Reports each gain and each spending, and keeps the stock of coins as a user property.
class CurrenciesAnalyticController final : public AbstractController {
    void InitializeController() override;
    void Report(const CurrencyUpdate& update) const;
    void ReportVirtualCurrency(const CurrencyUpdate& update) const;

    /// It outlasts the level, whose rewards come after it.
    levels::LevelPtr level;

    Inject<IObservable<framework::FirebaseTagInitializedInfo>> tagsReady;
    Inject<ICurrencyUpdateStream> updates;
    Inject<menus::ICurrentLevelStream> currentLevel;
    Inject<analytics::IEventLogger> events;
    Inject<ITaggingSdk> tagging;
    Inject<meta::IQuizProgressionService> quizzes;
    Inject<meta::ICurrentQuiz> currentQuiz;
    Inject<SoftCurrencyMaxGaugeService> gauges;
};

}  // namespace tessary::economy
