/*
 * Tracks whether one gameplay mode is running and signals its start and end. Starting and ending
 * go through isRunning, which also gates the debug command that ends a game. Reset clears the flag
 * without emitting an ended signal.
 */
#include "gameplay-model/gameplay/gameplay_controller_base.h"

#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::gameplay_model {

void GameplayControllerBase::InitializeController() {
    // The filter runs for each debug request, so only the current, running mode reacts.
    debugEndStream->Where([this] { return IsCurrentGameplayAndRunning(); })
        .Subscribe([this] { EndGameplay(); })
        .AddTo(Disposable);
}

bool GameplayControllerBase::IsCurrentGameplayAndRunning() const {
    return isRunning && currentGameplayService->CurrentGameplayType().Value() == gameplayType;
}

void GameplayControllerBase::StartGameplay() {
    // Sets the flag and tests its old value in one step, so a second start is reported.
    if (std::exchange(isRunning, true))
        Log::Exception("Try to start gameplay {0} while already running (forgot ended ?)", EnumName(gameplayType));
    Log::Info("Gameplay {0} started", EnumName(gameplayType));
    Emit(GameplaySignal<GameplayStartedSignal>{{gameplayType}});
}

void GameplayControllerBase::EndGameplay() {
    if (!isRunning) {
        Log::Exception("Try to end gameplay {0} while not running (forgot started ?)", EnumName(gameplayType));
        return;
    }
    Log::Info("Gameplay {0} ended", EnumName(gameplayType));
    Emit(GameplaySignal<GameplayEndedSignal>{{gameplayType}});
    // Cleared after the signal, so a handler that runs during Emit still finds the mode running.
    isRunning = false;
}

void GameplayControllerBase::Reset() {
    isRunning = false;
    // Cancels work tied to the old token and leaves a fresh one for the next game.
    resetOrDispose.Renew();
}

bool GameplayControllerBase::BonusButtonResponse(GameplayBonusEnum bonusType) {
    Log::Error("Invalid Bonus Type: {0} for bonus button response.", EnumName(bonusType));
    return false;
}

void GameplayControllerBase::Dispose() {
    AbstractController::Dispose();
    resetOrDispose.Cancel();
}

}  // namespace tessary::gameplay_model
