#include "gameplay/grid/internal/grid_letter_exposer.h"

#include "platform/text/strings.h"

namespace tessary::gameplay {

void GridLetterExposer::Setup(int id, Vec2 screenPos, char16_t letter) {
    gridId = id;
    isUsed = false;
    Set("departed", false);
    Set("centerX", screenPos.X);
    Set("centerY", screenPos.Y);
    Set("text", ToUtf8(ToUpper(letter)));
    SetState(GridLetterState::Deactivated);
    SetAsNotHinted();
}

void GridLetterExposer::SetState(GridLetterState value) {
    state = value;
    Set("presence", IsInteractable() ? 1 : 0);
    Set("highlighted", IsInteractable() && value != GridLetterState::Normal);
}

GridLetterState GridLetterExposer::RestingState() const {
    if (isUsed) return GridLetterState::Used;
    return isHinted ? GridLetterState::Hinted : GridLetterState::Normal;
}

/// A tile under a trace keeps its look until the trace leaves it.
void GridLetterExposer::Settle() {
    if (IsInteractable() && state != GridLetterState::Selected) SetState(RestingState());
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
    isUsed = true;
    SetState(GridLetterState::Used);
}

void GridLetterExposer::Select() {
    if (!IsInteractable()) return;
    SetState(GridLetterState::Selected);
    Call("pop");
}

void GridLetterExposer::Deselect() {
    if (IsInteractable()) SetState(RestingState());
}

Tween GridLetterExposer::FadeIn(double duration) {
    return NumberTo("presence", 1, duration).OnComplete([this] { SetState(RestingState()); });
}

}  // namespace tessary::gameplay
