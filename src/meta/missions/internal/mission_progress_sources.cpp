/*
 * Turns game events into amounts of mission progress. For a mission type, ProgressOf answers one
 * stream whose values are increments, not totals; the progression controller adds each of them to
 * its count. Word, level and time missions advance by one for each event, while currency missions
 * advance by the amount earned.
 */
#include "economy/currencies/currencies.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "levels/user/level_completion.h"
#include "menus/popups/popup_state.h"
#include "meta/missions/internal/installers.h"
#include "meta/missions/missions_progression.h"

namespace tessary::meta {
namespace {

using gameplay_model::WordPlayedSignal;
using gameplay_model::WordType;

bool IsBonusWord(const WordPlayedSignal& played) {
    return played.WordType == WordType::BonusWord;
}

// Bonus words count as well, so a six-letter bonus word serves here just as a valid word does.
bool IsNewWordOfMissionLength(const WordPlayedSignal& played) {
    return (played.WordType == WordType::ValidWord || IsBonusWord(played)) &&
           played.WordPlayedInfo.Word.size() == MissionsV2ConfigurationController::MissionWordLength;
}

bool IsWin(const levels::EndGameResult& result) {
    return levels::EndGameStatusHelper::IsWinningStatus(result.UserLevelStatus);
}

class MissionProgressSources final : public IMissionProgressSources {
public:
    Observable<int> ProgressOf(MissionV2Type missionType) const override {
        using enum MissionV2Type;
        switch (missionType) {
            case FindSpecificLengthWords: return MergeAll(wordsPlayed).Where(IsNewWordOfMissionLength).To(1);
            case CollectBonusWords: return MergeAll(wordsPlayed).Where(IsBonusWord).To(1);
            case CompleteLevels: return levelsCompleted->Where(IsWin).To(1);
            // One for each second in play, so a target for this type is in seconds: 300 means five
            // minutes.
            case PlayDuration: return Interval(1).Where([this] { return IsPlaying(); }).To(1);
            case CollectStars: return Earned(economy::CurrencyType::Stars);
            case CollectCrescentMoons: return Earned(economy::CurrencyType::CrescentMoon);
            case Undefined: break;
        }
        // Reached for Undefined and for a number that names no type.
        return {};
    }

private:
    // Time stops counting while a popup covers the level.
    bool IsPlaying() const {
        return menus->CurrentMenuState().Value().IsOpen(menus::MenuType::InGameMenu) &&
               popups->CurrentPopupState().Value().IsClosed();
    }

    Observable<int> Earned(economy::CurrencyType currency) const {
        return currencyUpdates
            ->Where([currency](const economy::CurrencyUpdate& update) {
                using enum economy::CurrencyUpdateReason;
                // Leaves out spending and balances that are merely being set up: a gain of 3 stars
                // passes on 3, a change of -3 passes on nothing.
                return update.Type == currency && update.Amount > 0 && update.Reason != Initialize &&
                       update.Reason != Loading;
            })
            .Select(&economy::CurrencyUpdate::Amount);
    }

    InjectAll<IObservable<WordPlayedSignal>> wordsPlayed;
    Inject<levels::IGameCompletedStream> levelsCompleted;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<menus::IPopupController> popups;
};

}  // namespace

void InstallMissionProgressSources(Container& container) {
    container.Bind<MissionProgressSources>().As<IMissionProgressSources>();
}

}  // namespace tessary::meta
