/*
 * Provides ready-made steps between game states: opening a mode, closing it, going back out of it,
 * and passing from one mode to the next. Opening takes its setup from the provider bound for the
 * mode, starts the mode and then plays the animation; the two ways out end in the mode's Reset.
 * The Bind functions at the end register a step for one pair of states.
 */
#pragma once

#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/transitions/game_transition.h"

// The transitions that any mode can use. Each finds its collaborators under the mode's id.
namespace tessary::gameplay_model {

// Source of the setup with which a mode opens, bound under the mode's id and asked anew at each
// opening.
template <class TSetupInfo>
class IGameplaySetupInfoProvider {
public:
    virtual ~IGameplaySetupInfoProvider() = default;
    virtual TSetupInfo GetSetupInfo() = 0;
};

template <class TSetupInfo>
class BasicGameOpeningTransition final : public IGameTransition {
public:
    explicit BasicGameOpeningTransition(GameplayEnum mode)
        : gameplayOpeningAnimationProvider(mode), gameplay(mode), gameplaySetupInfoProvider(mode) {}

    Task<> WantToDoTransition(CancellationToken token) override {
        // The setup comes before the animation, so that the letters it brings on screen are
        // already those of the new level.
        gameplay->Setup(gameplaySetupInfoProvider->GetSetupInfo());
        co_await gameplayOpeningAnimationProvider->OpeningAnimation(token);
    }

private:
    Inject<IGameplayOpeningAnimationProvider> gameplayOpeningAnimationProvider;
    Inject<IGameplaySetup<TSetupInfo>> gameplay;
    Inject<IGameplaySetupInfoProvider<TSetupInfo>> gameplaySetupInfoProvider;
};

class BasicGameClosingTransition final : public IGameTransition {
public:
    explicit BasicGameClosingTransition(GameplayEnum mode) : gameplayClosingAnimationProvider(mode), gameplay(mode) {}

    Task<> WantToDoTransition(CancellationToken token) override {
        // Reset empties the model, so it has to wait until the animation no longer shows it. If
        // the animation throws, as on a cancellation, Reset is not reached.
        co_await gameplayClosingAnimationProvider->ClosingAnimation(token);
        gameplay->Reset();
    }

private:
    Inject<IGameplayClosingAnimationProvider> gameplayClosingAnimationProvider;
    Inject<IGameplayReset> gameplay;
};

class BasicGameBackTransition final : public IGameTransition {
public:
    explicit BasicGameBackTransition(GameplayEnum mode) : gameplay(mode) {}

    // Not a coroutine: the mode is reset when the call returns, and the task handed back is
    // already complete.
    Task<> WantToDoTransition(CancellationToken) override {
        gameplay->Reset();
        return {};
    }

private:
    Inject<IGameplayReset> gameplay;
};

template <class TSetupInfo>
class BasicGamePlayToGamePlayTransition final : public IGameTransition {
public:
    BasicGamePlayToGamePlayTransition(GameplayEnum from, GameplayEnum to) : closing(from), opening(to) {}

    Task<> WantToDoTransition(CancellationToken token) override {
        // The old mode is fully closed and reset before the new one is set up, so the two never
        // run side by side during the change.
        co_await closing.WantToDoTransition(token);
        co_await opening.WantToDoTransition(token);
    }

private:
    BasicGameClosingTransition closing;
    BasicGameOpeningTransition<TSetupInfo> opening;
};

// The state pair is the key for the lookup, while mode is the id for the injected collaborators;
// here it is the mode being opened.
template <class TSetupInfo>
void BindGameBasicOpeningTransition(Container& container, GameTransitionStateEnum startState,
                                    GameTransitionStateEnum endState, GameplayEnum mode) {
    BindGameTransition<BasicGameOpeningTransition<TSetupInfo>>(container, startState, endState, mode);
}

// Here mode is the one being left. Unlike the templates, this plain function needs inline to be
// defined in a header.
inline void BindGameBasicClosingTransition(Container& container, GameTransitionStateEnum startState,
                                           GameTransitionStateEnum endState, GameplayEnum mode) {
    BindGameTransition<BasicGameClosingTransition>(container, startState, endState, mode);
}

inline void BindGameBasicBackTransition(Container& container, GameTransitionStateEnum startState,
                                        GameTransitionStateEnum endState, GameplayEnum mode) {
    BindGameTransition<BasicGameBackTransition>(container, startState, endState, mode);
}

// TSetupInfo is the setup type of the mode entered, to; the one left needs none.
template <class TSetupInfo>
void BindBasicGameplayToGamePlayTransition(Container& container, GameTransitionStateEnum startState,
                                           GameTransitionStateEnum endState, GameplayEnum from, GameplayEnum to) {
    BindGameTransition<BasicGamePlayToGamePlayTransition<TSetupInfo>>(container, startState, endState, from, to);
}

}  // namespace tessary::gameplay_model
