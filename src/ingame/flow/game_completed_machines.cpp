/*
 * Fills the transition tables of two machines. The menu machine runs straight from Closed to
 * WaitingForTutorials, then centres on WaitingWithTimer, to which popups, rewarded and star
 * multiplier return, and finally closes through the end popups. The popup machine is a plain loop
 * that starts and ends at Idle.
 */
#include "ingame/flow/game_completed_machines.h"

namespace tessary::ingame {

GameCompletedStateMachine::GameCompletedStateMachine() : GenericStateMachine(GameCompletedMenuState::Closed) {
    using enum GameCompletedMenuState;
    using enum GameCompletedMenuEvent;

    AddInstantTransition(Closed, Open, PrepareMenu);
    AddInstantTransition(PrepareMenu, PrepareMenuComplete, OpeningTimelineAnimation);
    // The same event drives three stages in a row, and its effect depends on the current state.
    // Raising it once too often would skip a stage.
    AddInstantTransition(OpeningTimelineAnimation, HandleAnimationComplete, WaitingForProgressBarApparition);
    AddInstantTransition(WaitingForProgressBarApparition, HandleAnimationComplete, InCoinAndChestAutomatizedSequence);
    AddInstantTransition(InCoinAndChestAutomatizedSequence, HandleAnimationComplete, WaitingForTutorials);

    // Both waiting states share these exits, but the ways back lead to WaitingWithTimer, so a
    // detour taken from WaitingForTutorials does not return there.
    for (const GameCompletedMenuState waiting : {WaitingForTutorials, WaitingWithTimer}) {
        AddInstantTransition(waiting, HandleOpenProfilePopup, WaitingForProfilePopup);
        AddInstantTransition(waiting, HandleRewardedButtonClicked, WaitingForRewarded);
        AddInstantTransition(waiting, HandleOpenLeaderboardMenu, WaitingForLeaderboardMenu);
    }
    AddInstantTransition(WaitingForTutorials, HandleTutorialsClosed, WaitingWithTimer);
    AddInstantTransition(WaitingForTutorials, HandleStarMultiplier, StarMultiplierAnimation);
    // Missions, the next button and the timer have transitions from WaitingWithTimer alone, so the
    // screen cannot begin to close while tutorials are pending.
    AddInstantTransition(WaitingWithTimer, HandleOpenMissionPopup, WaitingForMissionPopup);
    AddInstantTransition(WaitingWithTimer, HandleNextButtonClicked, ClosingTimelineAnimation);
    AddInstantTransition(WaitingWithTimer, HandleTimerElapsed, ClosingTimelineAnimation);

    AddInstantTransition(WaitingForRewarded, HandleRewardedCompleted, StarMultiplierAnimation);
    AddInstantTransition(WaitingForRewarded, HandleRewardedNotCompleted, WaitingWithTimer);
    AddInstantTransition(WaitingForProfilePopup, HandlePopupClose, WaitingWithTimer);
    AddInstantTransition(WaitingForMissionPopup, HandlePopupClose, WaitingWithTimer);
    AddInstantTransition(StarMultiplierAnimation, HandleAnimationComplete, WaitingWithTimer);
    // A shortcut to Closed that passes by the closing animation and the end popups; the other way
    // out of the leaderboard resumes the screen after an update.
    AddInstantTransition(WaitingForLeaderboardMenu, Close, Closed);
    AddInstantTransition(WaitingForLeaderboardMenu, HandleBackFromLeaderboardMenu, UpdateAfterLeaderboardMenu);
    AddInstantTransition(UpdateAfterLeaderboardMenu, HandleAfterBackFromLeaderboardMenu, WaitingWithTimer);

    AddInstantTransition(ClosingTimelineAnimation, ClosingAnimationComplete, DisplayingEndGamePopups);
    AddInstantTransition(DisplayingEndGamePopups, HandlePostEndGamePopups, CloseEndGameMenu);
    AddInstantTransition(CloseEndGameMenu, Close, Closed);
}

GameCompletedEndPopupMachine::GameCompletedEndPopupMachine() : GenericStateMachine(GameCompletedEndPopupState::Idle) {
    using enum GameCompletedEndPopupState;
    using enum GameCompletedEndPopupEvent;

    AddInstantTransition(Idle, HandleDeterminingWichPopupsToOpen, DeterminingWichPopupsToOpen);
    AddInstantTransition(DeterminingWichPopupsToOpen, DeterminingWichPopupsToOpenCompleted, TryingToOpenPopup);
    // No event marks a single popup as done: however many are opened, the machine stays in
    // TryingToOpenPopup until none is left.
    AddInstantTransition(TryingToOpenPopup, HandleNoMorePopupToOpen, Ended);
    // A new run can start from Idle only, so SetIdle must be raised after each one.
    AddInstantTransition(Ended, SetIdle, Idle);
}

}  // namespace tessary::ingame
