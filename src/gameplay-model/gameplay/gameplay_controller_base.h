#pragma once

#include "debug/cheats/cheat_streams.h"
#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/gameplay/gameplay_signals.h"

namespace tessary::gameplay_model {

/// The life of one gameplay mode: set up, running, ended or reset. A mode derives from this and from its
/// `IGameplaySetup`, save provider and save validator, and is bound with `GameplayInstaller`.
class GameplayControllerBase : public AbstractController,
                               public Emits<GameplaySignal<GameplayStartedSignal>, GameplaySignal<GameplayEndedSignal>,
                                            WantToSaveGameSignal, WordPlayedSignal>,
                               public IGameplayReset,
                               public IInGameResettable,
                               public IBonusButtonResponder,
                               public IActivityAccessorProvider,
                               public IGameplayOpeningAnimationProvider,
                               public IGameplayClosingAnimationProvider {
public:
    bool IsRunning() const { return isRunning; }
    /// Every input handler of a mode is gated on this.
    bool IsCurrentGameplayAndRunning() const;

    /// A mode clears its model and views, then calls this.
    void Reset() override;
    void InGameReset() override { Reset(); }
    /// Refuses; a mode overrides it for the bonuses it has.
    bool BonusButtonResponse(GameplayBonusEnum bonusType) override;
    ActivityAccessor Create() const override { return {UpdateIdleInfo(), UpdateInteractableInfo()}; }
    void Dispose() override;

protected:
    explicit GameplayControllerBase(GameplayEnum gameplayType) : gameplayType(gameplayType) {}

    /// A mode that overrides this calls it first.
    void InitializeController() override;
    virtual bool UpdateInteractableInfo() const { return true; }
    virtual bool UpdateIdleInfo() const { return true; }

    /// The last step of a mode's `Setup`.
    void StartGameplay();
    void EndGameplay();
    void WantToSave() const { Emit(WantToSaveGameSignal{}); }

    /// Cancelled by the next reset and by disposal.
    CancellationToken ResetToken() const { return resetOrDispose.Token(); }
    CancellationTokenSource LocalLinkedSource(const CancellationToken& token) const { return {token, ResetToken()}; }

    const GameplayEnum gameplayType;

private:
    Inject<ICurrentGameplayService> currentGameplayService;
    Inject<debug::IDebugConsoleInGameEndCurrentGameplayStream> debugEndStream;
    CancellationTokenSource resetOrDispose;
    bool isRunning = false;
};

}  // namespace tessary::gameplay_model
