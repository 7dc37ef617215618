/*
 * Declares the transitions into and out of a level, and the signals that go with them. Both
 * transitions implement the same interface and take their collaborators by injection. The
 * completing one keeps its exit in a private step, which reports through the service below.
 */
#pragma once

#include "economy/reveal/animation_rewards.h"
#include "gameplay-model/transitions/game_transition.h"
#include "ingame/flow/current_level.h"
#include "ingame/footer/footer.h"
#include "ingame/header/internal/stars_won_controller.h"
#include "ingame/header/internal/title_controller.h"
#include "menus/navigation/menu_state.h"

namespace tessary::ingame {

/// The level and its save are loaded, and the in-game menu is open.
struct WantToEnterLevel {};

/// The exit animation of a completed level is over.
struct ILevelCompletedTransitionCompleted : IObservable<> {};

// Turns a plain call into a signal, so the transition can announce the end of the exit without
// being an emitter itself.
class LevelCompletedTransitionCompletedService : public Emits<ILevelCompletedTransitionCompleted> {
public:
    void InformLevelCompletedTransitionCompleted() const { Emit<ILevelCompletedTransitionCompleted>({}); }
};

inline constexpr const char* ExitLevelTimelineId = "InGame/Timelines/ExitLevel";

class EnterLevelTransition final : public gameplay_model::IGameTransition {
public:
    Task<> WantToDoTransition(CancellationToken token) override;

private:
    // Tells the first entry from later ones and is not set back in this class, so one instance has
    // to serve successive levels.
    bool hasEnteredALevel = false;
    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<InGameTitleController> title;
    Inject<StarsWonController> stars;
};

class LevelCompleteTransition final : public gameplay_model::IGameTransition {
public:
    Task<> WantToDoTransition(CancellationToken token) override;

private:
    Task<> PlayExit(CancellationToken token);

    Inject<Timeline> exitLevel{ExitLevelTimelineId};
    Inject<IFooterElementsVisualStateController> footer;
    Inject<LevelCompletedTransitionCompletedService> completed;
    Inject<IObservable<economy::AnimationRewardsStatus>> reveals;
};

}  // namespace tessary::ingame
