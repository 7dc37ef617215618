/*
 * Declares the states and events of two machines, one for the end-of-level screen and one for the
 * popups after it. Each machine only sets its start state and its transitions, in its constructor;
 * the base class template does the rest.
 */
#pragma once

#include "framework/core/generic_state_machine.h"

namespace tessary::ingame {

// The values are written out and skip 6 and 11, so a state's place in the list is not its value:
// counted from 0, StarMultiplierAnimation is at place 6 but is 7.
enum class GameCompletedMenuState {
    Closed = 0,
    PrepareMenu = 1,
    OpeningTimelineAnimation = 2,
    WaitingForProgressBarApparition = 3,
    InCoinAndChestAutomatizedSequence = 4,
    WaitingForTutorials = 5,
    StarMultiplierAnimation = 7,
    WaitingWithTimer = 8,
    WaitingForMissionPopup = 9,
    WaitingForProfilePopup = 10,
    WaitingForRewarded = 12,
    WaitingForLeaderboardMenu = 13,
    UpdateAfterLeaderboardMenu = 14,
    ClosingTimelineAnimation = 15,
    DisplayingEndGamePopups = 16,
    CloseEndGameMenu = 17,
};

enum class GameCompletedMenuEvent {
    Open = 0,
    PrepareMenuComplete = 1,
    // Moves on from four different states, the three opening stages and StarMultiplierAnimation.
    HandleAnimationComplete = 2,
    HandleTutorialsClosed = 3,
    HandleOpenProfilePopup = 4,
    HandleOpenMissionPopup = 5,
    // Serves the profile and the mission popup alike; the current state tells which one was open.
    HandlePopupClose = 9,
    HandleRewardedButtonClicked = 10,
    HandleRewardedCompleted = 11,
    HandleRewardedNotCompleted = 12,
    HandleStarMultiplier = 13,
    HandleOpenLeaderboardMenu = 14,
    HandleBackFromLeaderboardMenu = 15,
    HandleAfterBackFromLeaderboardMenu = 16,
    HandleTimerElapsed = 17,
    HandleNextButtonClicked = 18,
    ClosingAnimationComplete = 19,
    HandlePostEndGamePopups = 20,
    Close = 21,
};

/// The states of the end-of-level screen.
class GameCompletedStateMachine : public GenericStateMachine<GameCompletedMenuState, GameCompletedMenuEvent> {
public:
    GameCompletedStateMachine();
};

enum class GameCompletedEndPopupState { Idle = 0, DeterminingWichPopupsToOpen = 1, TryingToOpenPopup = 2, Ended = 3 };

// Each event has one transition, and a full run raises them in the order 1, 2, 3, 0.
enum class GameCompletedEndPopupEvent {
    SetIdle = 0,
    HandleDeterminingWichPopupsToOpen = 1,
    DeterminingWichPopupsToOpenCompleted = 2,
    HandleNoMorePopupToOpen = 3,
};

/// The way through the popups that follow the end-of-level screen.
class GameCompletedEndPopupMachine
    : public GenericStateMachine<GameCompletedEndPopupState, GameCompletedEndPopupEvent> {
public:
    GameCompletedEndPopupMachine();
};

}  // namespace tessary::ingame
