#pragma once

#include "gameplay-model/gameplay/gameplay_enums.h"
#include "platform/reactive/subject.h"
#include "platform/tasks/task.h"

namespace tessary::gameplay_model {

template <class TSetupInfo>
class IGameplaySetup {
public:
    virtual ~IGameplaySetup() = default;
    virtual void Setup(const TSetupInfo& setup) = 0;
};

class IGameplayReset {
public:
    virtual ~IGameplayReset() = default;
    /// Stops the game and clears it.
    virtual void Reset() = 0;
};

class IGameplayOpeningAnimationProvider {
public:
    virtual ~IGameplayOpeningAnimationProvider() = default;
    virtual Task<> OpeningAnimation(CancellationToken token) = 0;
};

class IGameplayClosingAnimationProvider {
public:
    virtual ~IGameplayClosingAnimationProvider() = default;
    virtual Task<> ClosingAnimation(CancellationToken token) = 0;
};

class IGameplayBackAnimationProvider {
public:
    virtual ~IGameplayBackAnimationProvider() = default;
    virtual Task<> BackAnimation(CancellationToken token) = 0;
};

class ICurrentGameplayService {
public:
    virtual ~ICurrentGameplayService() = default;
    virtual const IReadOnlyReactiveProperty<GameplayEnum>& CurrentGameplayType() const = 0;
};

/// Called each time a new level arrives.
class IInGameResettable {
public:
    virtual ~IInGameResettable() = default;
    virtual void InGameReset() = 0;
};

class IBonusButtonResponder {
public:
    virtual ~IBonusButtonResponder() = default;
    /// True when the bonus was applied, and so has to be paid.
    virtual bool BonusButtonResponse(GameplayBonusEnum bonusType) = 0;
};

/// A snapshot of what something on the in-game screen is doing.
struct ActivityAccessor {
    /// Nothing is animating or pending.
    bool Idle = true;
    bool Interactable = true;
};

class IActivityAccessorProvider {
public:
    virtual ~IActivityAccessorProvider() = default;
    virtual ActivityAccessor Create() const = 0;
};

/// The verdict of all the providers together.
class IGameActivityProvider {
public:
    virtual ~IGameActivityProvider() = default;
    virtual bool IsGameInteractable() const = 0;
    virtual bool IsGameIdle() const = 0;
};

}  // namespace tessary::gameplay_model
