/*
 * Switches the play area between its states and swaps its buttons with a scale animation. The two
 * day states hand a localized text to ChangeVisualStateAnimation, which animates when the state
 * differs from the current one; the state without a day is set at once and runs a countdown. Both
 * ways lead to SetVisualState, which keeps the state, the scene's mode and the text in step.
 */
#include "daily/calendar/internal/play_area_exposer.h"

#include "platform/enum_name.h"
#include "platform/finally.h"

namespace tessary::daily {
namespace {

constexpr double SwapSeconds = 0.5;

}  // namespace

Task<> DailyPlayButtonAreaExposer::ShowDayUnlocked(int gridsLeft, const CancellationToken& token) {
    const std::string text = localization->Get("Daily_Puzzle_Bottom_Message_DayUnlocked", "", gridsLeft);
    return ChangeVisualStateAnimation(State::DayUnlocked, text, token);
}

Task<> DailyPlayButtonAreaExposer::ShowDayLocked(int price, const CancellationToken& token) {
    payCoinsButton.SetText(std::to_string(price));
    const std::string text = localization->Get("Daily_Puzzle_Bottom_Message_DayLocked", "", price);
    return ChangeVisualStateAnimation(State::DayLocked, text, token);
}

void DailyPlayButtonAreaExposer::ShowNoDaySelected(DateTime nextPuzzle) {
    SetVisualState(State::NoDaySelected, "");
    // Must follow SetVisualState, which stops the countdown held in the field; in the other order
    // it would stop the new one at once.
    countdown = countdowns->ManageText(stateText, nextPuzzle, "Daily_Puzzle_Bottom_Message_NoDaySelected");
}

Task<> DailyPlayButtonAreaExposer::ChangeVisualStateAnimation(State state, std::string text, CancellationToken token) {
    if (state == currentState) {
        SetVisualState(state, text);
    } else if (state == State::DayLocked) {
        co_await AnimationDownThenUp(playButton, payButtons, state, text, token);
    } else {
        co_await AnimationDownThenUp(payButtons, playButton, state, text, token);
    }
}

Task<> DailyPlayButtonAreaExposer::AnimationDownThenUp(Node leaving, Node arriving, State state, std::string text,
                                                       CancellationToken token) {
    // Puts both nodes back to full scale on any way out, so a cancelled swap leaves no shrunken
    // button.
    const Finally restore([=] {
        leaving.SetScale(1);
        arriving.SetScale(1);
    });
    arriving.SetScale(0);
    co_await leaving.ScaleTo(0, SwapSeconds / 2).Await(token);
    // The state changes at the midpoint, after 0.25 seconds, when the leaving buttons have shrunk
    // to 0 and the arriving ones still stand at 0.
    SetVisualState(state, text);
    co_await arriving.ScaleTo(1, SwapSeconds / 2).SetEase(Ease::OutBack).Await(token);
}

void DailyPlayButtonAreaExposer::SetVisualState(State state, std::string_view text) {
    if (const auto running = std::exchange(countdown, std::nullopt)) countdowns->StopManagingText(*running);
    currentState = state;
    Set("mode", EnumName(state));
    stateText.SetText(text);
}

}  // namespace tessary::daily
