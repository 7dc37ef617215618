/*
 * Declares the play area's states and the scene nodes that show them. A caller shows a state with
 * one of the Show methods and awaits a click with one of the Wait methods; the waits do not look
 * at the state, so the caller picks the one that fits. ShowDayUnlocked and ShowDayLocked finish
 * with their animation, while ShowNoDaySelected returns at once.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "platform/engine/handles.h"
#include "platform/engine/scene_component.h"
#include "ui/buttons/button.h"

namespace tessary::daily {

enum class DailyPuzzlePlayButtonVisualState { DayUnlocked = 0, DayLocked = 1, NoDaySelected = 2 };

/// A `DailyPuzzlePlayArea`: a line of text over either the play button or the two ways of unlocking a day.
class DailyPlayButtonAreaExposer : public SceneComponent {
public:
    Task<> ShowDayUnlocked(int gridsLeft, const CancellationToken& token);
    Task<> ShowDayLocked(int price, const CancellationToken& token);
    void ShowNoDaySelected(DateTime nextPuzzle);

    Task<> WaitForPlayClick(const CancellationToken& token) const { return Click(playButton, token); }
    Task<> WaitForCoinsClick(const CancellationToken& token) const { return Click(payCoinsButton, token); }
    Task<> WaitForAdClick(const CancellationToken& token) const { return Click(playAdButton, token); }

private:
    using State = DailyPuzzlePlayButtonVisualState;

    static Task<> Click(const Node& button, const CancellationToken& token) {
        return button.Component<ui::IButton>().OnClickAsync(token);
    }

    // Text and token are taken by value because the coroutine needs them after it has suspended,
    // when a caller's reference could be gone.
    Task<> ChangeVisualStateAnimation(State state, std::string text, CancellationToken token);
    /// Shrinks the buttons that leave, then grows those that arrive.
    Task<> AnimationDownThenUp(Node leaving, Node arriving, State state, std::string text, CancellationToken token);
    void SetVisualState(State state, std::string_view text);

    // Compared with the wanted state to decide whether to animate. It starts at NoDaySelected, so
    // the first day shown swaps the buttons.
    State currentState = State::NoDaySelected;
    // Holds a value while `stateText` counts down; the next SetVisualState stops and clears it.
    std::optional<framework::RemainingTimeTextEntity> countdown;

    Node playButton = Find("playButton");
    Node payButtons = Find("payButtons");
    Text payCoinsButton = Find("payCoinsButton");
    Node playAdButton = Find("playAdButton");
    Text stateText = Find("stateText");
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::RemainingTimeTextController> countdowns;
};

}  // namespace tessary::daily
