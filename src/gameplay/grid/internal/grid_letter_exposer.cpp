/*
 * Drives the look and state of one letter tile. SetState is the gate for state changes and
 * refreshes the visuals, while the hinted and used flags sit beside the state and outlast it. That
 * lets a tile pass through a selection, a move or a fade-in and then fall back through BackupState
 * to what the flags say. Pops and wobbles share one animation slot, and a new one completes the
 * old before it starts.
 */
#include "gameplay/grid/internal/grid_letter_exposer.h"

#include <stdexcept>

#include "platform/text/strings.h"

namespace tessary::gameplay {

void GridLetterExposer::Setup(int id, Vec2 screenPos, char16_t letter) {
    gridId = id;
    isUsed = false;
    // It may come back from the pool mid-pop.
    animation.Kill();
    Set("swell", 1);
    Set("tilt", 0);
    Set("glow", 0);
    Set("departed", false);
    Set("centerX", screenPos.X);
    Set("centerY", screenPos.Y);
    SetText(ToUtf8(ToUpper(letter)));
    SetState(GridLetterState::Deactivated);
    // Called once the state is Deactivated, so Settle skips the tile and it stays invisible while
    // its hint mark goes.
    Reset();
}

void GridLetterExposer::SetState(GridLetterState value) {
    if (value < GridLetterState::Deactivated || value > GridLetterState::Used) throw std::out_of_range("value");
    if (value == state) return;
    state = value;
    RefreshVisualState();
}

void GridLetterExposer::RefreshVisualState() const {
    // These two states keep whatever look the tile had. Of the others, Normal is shown plain,
    // while Hinted, Selected and Used are highlighted.
    if (state == GridLetterState::Moving || state == GridLetterState::FlaggedForChange) return;
    Set("presence", IsAlive() ? 1 : 0);
    Set("highlighted", IsAlive() && state != GridLetterState::Normal);
}

GridLetterState GridLetterExposer::BackupState() const {
    // Used wins over hinted: a hinted word that has been found must not fall back to its hint
    // look.
    if (isUsed) return GridLetterState::Used;
    return isHinted ? GridLetterState::Hinted : GridLetterState::Normal;
}

/// A tile under a trace keeps its look until the trace leaves it.
void GridLetterExposer::Settle() {
    if (IsInteractable() && state != GridLetterState::Selected) SetState(BackupState());
}

void GridLetterExposer::SetAsHinted(Color color) {
    isHinted = true;
    Set("hintColor", color);
    Set("hinted", true);
    Settle();
}

void GridLetterExposer::SetAsNotHinted() {
    isHinted = false;
    Set("hinted", false);
    Settle();
}

void GridLetterExposer::SetUsed() {
    // The flag lasts until the next Setup, so a used tile that is traced again returns to Used and
    // not to Normal.
    isUsed = true;
    SetState(GridLetterState::Used);
}

void GridLetterExposer::Reveal() {
    if (!IsAlive()) return;
    isHinted = true;
    SetState(GridLetterState::Hinted);
    Pop(1.2);
}

void GridLetterExposer::Select() {
    if (!IsAlive()) return;
    SetState(GridLetterState::Selected);
    Pop(1.25);
}

void GridLetterExposer::Deselect() {
    if (IsAlive()) SetState(BackupState());
}

void GridLetterExposer::Pop(double peak) {
    if (!IsAlive()) return;
    // Completing the old animation brings swell and glow to their end values, so this one starts
    // from rest. The swell goes from 1 to the peak and back in 0.3 seconds.
    CompleteCurrentAnimation();
    constexpr double half = 0.15;
    animation = Sequence()
                    .Append(NumberTo("swell", peak, half).SetEase(Ease::OutQuad))
                    .Join(NumberTo("glow", 1, half).SetEase(Ease::Linear))
                    .Append(NumberTo("swell", 1, half).SetEase(Ease::InOutQuad))
                    .Join(NumberTo("glow", 0, half).SetEase(Ease::Linear));
}

void GridLetterExposer::Wobble() {
    if (!IsAlive()) return;
    // Must come before the two Set calls: completing a pop puts swell back to 1 and would wipe out
    // the 1.5 set below.
    CompleteCurrentAnimation();
    constexpr double duration = 0.5;
    Set("tilt", 45);
    Set("swell", 1.5);
    animation = Sequence()
                    .Append(NumberTo("tilt", 0, duration).SetEase(Ease::OutBack))
                    .Join(NumberTo("swell", 1, duration).SetEase(Ease::OutBack));
}

Tween GridLetterExposer::MoveTo(Vec2 target, double duration) {
    return Move(
        Sequence().Append(NumberTo("centerX", target.X, duration)).Join(NumberTo("centerY", target.Y, duration)));
}

Tween GridLetterExposer::Move(const Tween& movement) {
    if (!IsAlive()) {
        // The tween was already built by the caller, so it is killed here, and an empty sequence
        // is returned that can still be chained.
        movement.Kill();
        return Sequence();
    }
    return Sequence()
        .AppendCallback([this] { SetState(GridLetterState::Moving); })
        .Append(movement)
        .AppendCallback([this] { Deselect(); });
}

Tween GridLetterExposer::FadeIn(double duration) {
    // Until the fade completes the tile is still Deactivated, so it can be neither selected nor
    // traced. A hint marked meanwhile takes effect here.
    return NumberTo("presence", 1, duration).OnComplete([this] { SetState(BackupState()); });
}

}  // namespace tessary::gameplay
