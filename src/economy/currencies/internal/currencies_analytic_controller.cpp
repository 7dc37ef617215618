/*
 * Turns currency updates into analytics events. Each update passes through Report, where ContextOf
 * decides from its reason whether it is reported and what is said about the place. Hard currencies
 * go on to ReportVirtualCurrency, which adds the level or quiz, while soft ones are sent with
 * their maximum gauge. The level comes from a separate subscription that keeps the latest one
 * loaded.
 */
#include "economy/currencies/internal/currencies_analytic_controller.h"

#include "analytics/tags/level_tags.h"

namespace tessary::economy {
namespace {

/// What an event says about where it happened.
enum class Context { Unreported, None, LevelId, Level, Quiz };

// Level gives the id, index and lattice type of the level, LevelId only its id, and Quiz the same
// three details for the current quiz. Unreported suppresses the event altogether.
Context ContextOf(CurrencyUpdateReason reason) {
    using enum CurrencyUpdateReason;
    switch (reason) {
        case Initialize:
        case InitializeByTransferringFromOldPreference:
        case Loading:
        case ResetAfterSeasonChange:
        case DebugConsoleAnimation:
        case DebugConsole: return Context::Unreported;

        case SpendForBonusRevealWord:
        case SpendForBonusRevealWordDiscounted:
        case SpendForBonusRevealFirstLetter:
        case SpendForBonusRevealFirstLetterDiscounted:
        case SpendForBonusShuffle:
        case SpendForBonusShuffleDiscounted:
        case SpendForBonusTripleHint:
        case SpendForBonusTripleHintDiscounted:
        case EarnFromEndGame:
        case EndGameStars:
        case EndGameStarsRewardedAd:
        case EndGameStarsAdFreeMultiplier:
        case EarnFromInGameAd:
        case EarnFromTutorial:
        case SpendForOldDailyPuzzle:
        case SpendForDailyPuzzle:
        case EarnFromDailyPuzzleReward: return Context::Level;

        case EarnFromQuiz:
        case SpendForQuizContinue: return Context::Quiz;

        case RewardedVideo: return Context::LevelId;
        // A reason that is not listed is still reported, but says nothing about a level, even if
        // one is loaded.
        default: return Context::None;
    }
}

// SpendForBonusShuffle becomes BonusShuffle and EarnFromQuiz becomes Quiz.
// SpendFromSplashMenuButton matches neither prefix and stays whole.
std::string ReasonTag(CurrencyUpdateReason reason) {
    std::string name = ToString(reason);
    for (const std::string_view prefix : {"SpendFor", "EarnFrom"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    return name;
}

}  // namespace

void CurrenciesAnalyticController::InitializeController() {
    currentLevel->Subscribe([this](const levels::LevelPtr& loaded) { level = loaded; }).AddTo(Disposable);
    // Updates that arrive before the tags are ready are dropped, not queued.
    updates->SkipUntil(*tagsReady)
        .Subscribe([this](const CurrencyUpdate& update) { Report(update); })
        .AddTo(Disposable);
}

void CurrenciesAnalyticController::Report(const CurrencyUpdate& update) const {
    if (ContextOf(update.Reason) != Context::Unreported) {
        if (GetCurrencyCategory(update.Type) == CurrencyTypeCategory::HardCurrency) {
            ReportVirtualCurrency(update);
        } else {
            events->SoftCurrency(update.Amount, ToString(update.Type), gauges->GetMaxGauge(update.Type),
                                 /*userAction=*/true, {});
        }
    }
    // Outside the check above on purpose of the stock: a loaded balance or a debug change sends no
    // event, yet the stock of coins must follow it.
    if (update.Type == CurrencyType::Coins) {
        events->SetStockCoins(update.FinalAmount);
        tagging->SetUserProperty("stock_coins", std::to_string(update.FinalAmount));
    }
}

void CurrenciesAnalyticController::ReportVirtualCurrency(const CurrencyUpdate& update) const {
    std::string latticeType = analytics::FirebaseTagHelper::LatticeTypeNormal;
    // These defaults, a normal lattice, index -1 and no id, also go out for a level reason when no
    // level has been loaded yet.
    int levelIndex = -1;
    std::optional<std::string> objectId;

    const Context context = ContextOf(update.Reason);
    if (context == Context::Quiz) {
        latticeType = analytics::FirebaseTagHelper::LatticeTypeQuiz;
        levelIndex = currentQuiz->CurrentQuizIndex();
        objectId = quizzes->GetQuizId(levelIndex);
    } else if (level && context != Context::None) {
        objectId = level->Id();
        if (context == Context::Level) {
            latticeType = analytics::GetLatticeTypeFromLevelConfigData(level.get());
            levelIndex = level->LevelIndex();
        }
    }
    events->VirtualCurrency(ReasonTag(update.Reason), ToString(update.Type), update.Amount, update.FinalAmount,
                            /*userAction=*/true, latticeType, levelIndex, objectId, {});
}

}  // namespace tessary::economy
