/*
 * Defines the kinds of change a gameplay mode can offer, as small interfaces over types that the
 * mode chooses. They share the base IGameplayAction, which GameplayDataInstaller names when it
 * restricts who may receive a data service class.
 */
#pragma once

#include "debug/cheats/automatic_play_config.h"

namespace tessary::gameplay_model {

/// Only actions change a mode's data services; everybody else reads them through their interfaces.
class IGameplayAction {
public:
    virtual ~IGameplayAction() = default;
};

// The result type lets a setup hand back what it produced: the grid takes a GridSetupInfo and
// returns a GridDescription.
template <class TSetupConfig, class TResult>
class ISetupAction : public IGameplayAction {
public:
    virtual TResult Setup(const TSetupConfig& setupConfig) = 0;
};

// The grid uses an Optional as its element, so its hint can come back empty.
template <class TElement>
class IHintAction : public IGameplayAction {
public:
    virtual TElement Hint() = 0;
};

template <class TElement>
class IRevealAction : public IGameplayAction {
public:
    virtual TElement Reveal() = 0;
};

template <class TResult>
class IShuffleAction : public IGameplayAction {
public:
    virtual TResult Shuffle() = 0;
};

template <class TElement>
class IDestroyAction : public IGameplayAction {
public:
    virtual void DestroyElement(TElement element) = 0;
};

class IAutoPlayAction : public IGameplayAction {
public:
    virtual void ChangeAutoplayConfig(const debug::AutomaticPlayConfig& playConfig) = 0;
};

// Element and selection are separate types: for the grid, an int cell id goes in and a list of
// cells comes out.
template <class TElement, class TSelection>
class ISelectAction : public IGameplayAction {
public:
    virtual TSelection GetSelection() const = 0;
    virtual TSelection SelectElement(TElement element) = 0;
    virtual TSelection DeselectElement(TElement element) = 0;
    virtual void CancelSelection() = 0;
};

}  // namespace tessary::gameplay_model
