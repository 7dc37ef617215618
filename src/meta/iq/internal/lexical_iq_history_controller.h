/*
 * Publishes two records of the player's own play, one by day and one for all time, for other
 * classes to read. Both properties are without a value until the language is known and Load has
 * stored something in them, so readers have to cope with that.
 */
#pragma once

#include <optional>
#include <utility>

#include "framework/core/controller.h"
#include "ingame/flow/in_game_signals.h"
#include "menus/navigation/level_navigation.h"
#include "meta/iq/internal/lexical_iq_language.h"
#include "meta/iq/lexical_iq.h"
#include "platform/time/clock.h"

namespace tessary::meta {

/// Watches each level from its loading to its completion, and adds it to today's record and to the lifetime totals.
class LexicalIQCurrentUserRecordedValuesHistoryController final : public AbstractController,
                                                                  public IDebugConsoleLexicalIQController {
public:
    using History = LexicalIQCurrentUserRecordedValuesHistory;
    using Cumulative = LexicalIQCurrentUserRecordedValuesCumulative;

    const IReadOnlyReactiveProperty<History>& CurrentHistory() const { return history; }
    const IReadOnlyReactiveProperty<Cumulative>& CurrentCumulative() const { return cumulative; }

    void PushHistoryOneDayToThePast() override;

private:
    // What is known of a level still being played; it reaches the records only through Record.
    struct Run {
        DateTime Start;
        float ValidPlays = 0;
        float BonusWords = 0;
    };

    void InitializeController() override;
    void Load();
    void CountMove(gameplay_model::WordType move);
    void Record(const Run& ended);
    // Each overload saves first and then notifies, even when the value is the same as before.
    void Store(History value);
    void Store(Cumulative value);

    ReactiveProperty<History> history = ReactiveProperty<History>::WithoutValue();
    ReactiveProperty<Cumulative> cumulative = ReactiveProperty<Cumulative>::WithoutValue();
    // Empty before the first load and after a completion; moves arriving then are not counted.
    std::optional<Run> run;

    LexicalIQLanguage language;
    Inject<IClock> clock;
    Inject<menus::ILoadGameLevelStream> levelLoads;
    Inject<levels::IGameCompletedStream> completions;
    Inject<IObservable<ingame::UserPlayOccurredInfo>> moves;
};

}  // namespace tessary::meta
