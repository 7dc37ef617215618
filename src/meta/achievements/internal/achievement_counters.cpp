/*
 * Maps each achievement kind to the feature that already counts it, and turns that source into a
 * plain stream of whole numbers. Uses of in-game tools go through Total, and BoostersUsed joins
 * four of those totals into one. No count is kept here; the achievements controller subscribes to
 * what CounterOf returns.
 */
#include "meta/achievements/internal/achievement_counters.h"

#include <functional>

namespace tessary::meta {
namespace {

using enum ingame::InGameCounter;

int SecondsPlayed(const LexicalIQCurrentUserRecordedValuesCumulative& totals) {
    return static_cast<int>(totals.RecordedValue.Duration);
}

int WordsFound(const LexicalIQCurrentUserRecordedValuesCumulative& totals) {
    return static_cast<int>(totals.RecordedValue.ValidPlays) + static_cast<int>(totals.RecordedValue.BonusWords);
}

}  // namespace

Observable<int> AchievementCounters::CounterOf(AchievementType type) const {
    using enum AchievementType;
    switch (type) {
        case Login: return account->TotalDaysConnected().Select(&levels::TotalDaysConnected::Days);
        case CompletedLevels: return saves->Select(&levels::IUserSaveData::MaxLevelIndexCompleted);
        case UnlockedTheme:
            return themes->UnlockedThemes().Select(
                [](const std::vector<ColorsAndBackGround>& owned) { return static_cast<int>(owned.size()); });
        case BonusWord: return Total(TotalBonusWordFound);
        case BonusWordMeter: return Total(TotalBonusWordBarCompleted);
        case Stars: return currencies->CurrencyCurrentValue(economy::CurrencyType::Stars);
        case PowerUps: return BoostersUsed();
        // This tool and the two below also count towards PowerUps, so one use advances two kinds.
        case TripleHint: return Total(HintTripleHintTotalUsage);
        case Hint: return Total(HintShowStartTotalUsage);
        case MagicWand: return Total(HintShowAvailableTotalUsage);
        case LexicalIQ:
            return bestIq->Select([](const AllTimeBestLexicalIQValue& best) { return static_cast<int>(best.Value); });
        case DailyMissions: return missions->TotalMissionsCompleted();
        // The totals change as a whole, so a new word count alone would repeat the same seconds;
        // only a changed figure is passed on.
        case GameTime: return lifetime->Select(SecondsPlayed).DistinctUntilChanged();
        case UniqueWords: return lifetime->Select(WordsFound).DistinctUntilChanged();
    }
    // Reached only by a number outside the enum, since each enumerator returns above.
    return {};
}

Observable<int> AchievementCounters::Total(ingame::InGameCounter counter) const {
    return actions->Total(counter).Select(&ingame::InGameCountSignal::Count);
}

// Adds the totals pair by pair: 5 shuffles, 2 triple hints, 1 and 0 give 8. CombineLatest stays
// silent until both sides have a value, so the sum first appears once all four totals have spoken.
Observable<int> AchievementCounters::BoostersUsed() const {
    Observable<int> sum = Total(HintShuffleTotalUsage);
    for (const auto booster : {HintTripleHintTotalUsage, HintShowStartTotalUsage, HintShowAvailableTotalUsage})
        sum = sum.CombineLatest(Total(booster), std::plus<int>());
    return sum;
}

}  // namespace tessary::meta
