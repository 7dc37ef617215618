/*
 * Declares the one place where achievements get their lifetime counters, so that their controller
 * depends on a single interface and not on accounts, levels, themes, currencies, missions and word
 * statistics.
 */
#pragma once

#include "ingame/flow/action_tracker.h"
#include "levels/user/user_account.h"
#include "levels/user/user_save_data.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/iq/lexical_iq.h"
#include "meta/missions/missions_progression.h"

namespace tessary::meta {

class AchievementCounters final : public IAchievementCounters {
public:
    Observable<int> CounterOf(AchievementType type) const override;

private:
    Observable<int> Total(ingame::InGameCounter counter) const;
    // Shuffles and the three hint tools together, which is what PowerUps follows.
    Observable<int> BoostersUsed() const;

    Inject<levels::IUserAccountAndPreferencesController> account;
    Inject<levels::ILastUserSaveDataStream> saves;
    Inject<IThemeUnlockedController> themes;
    Inject<ingame::IInGameActionTracker> actions;
    Inject<economy::ICurrenciesCurrentValueController> currencies;
    Inject<MissionsV2ProgressionController> missions;
    Inject<IReadOnlyReactiveProperty<AllTimeBestLexicalIQValue>> bestIq;
    // Feeds two kinds, GameTime and UniqueWords, each taking its own figure from the same totals.
    Inject<IReadOnlyReactiveProperty<LexicalIQCurrentUserRecordedValuesCumulative>> lifetime;
};

}  // namespace tessary::meta
