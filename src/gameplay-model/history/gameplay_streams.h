/*
 * Derives streams of gameplay signals from other streams. Each one describes itself as a merge of
 * its injected sources followed by a filter or a projection, and keeps no state of its own.
 */
#pragma once

#include "framework/core/streams.h"
#include "gameplay-model/gameplay/gameplay_signals.h"

namespace tessary::gameplay_model {

/// One signal, from whichever mode raises it.
template <class TSignal>
class AnyGameplayStream final : public AbstractHotStream<TSignal> {
    Observable<TSignal> Describe() override {
        // Unwraps the signal, so subscribers cannot tell which gameplay it came from.
        return MergeAll(gameplays).Select([](const GameplaySignal<TSignal>& wrapped) { return wrapped.Signal; });
    }

    InjectAll<IObservable<GameplaySignal<TSignal>>> gameplays;
};

using GameplayStartedStream = AnyGameplayStream<GameplayStartedSignal>;
using GameplayEndedStream = AnyGameplayStream<GameplayEndedSignal>;

class BonusWordPlayedStream final : public AbstractBasicStream<BonusWordPlayedSignal> {
    Observable<BonusWordPlayedSignal> Describe() override {
        // The filter must come before the projection, because the bonus signal is built from
        // WordPlayedInfo alone and the word type is gone after that.
        return MergeAll(wordPlayedStream)
            .Where([](const WordPlayedSignal& played) { return played.WordType == WordType::BonusWord; })
            .Select([](const WordPlayedSignal& played) { return BonusWordPlayedSignal{played.WordPlayedInfo}; });
    }

    InjectAll<IObservable<WordPlayedSignal>> wordPlayedStream;
};

}  // namespace tessary::gameplay_model
