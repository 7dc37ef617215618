#pragma once

#include "platform/engine/scene_component.h"

namespace tessary::gameplay {

enum class GridLetterState { Deactivated = 0, Normal = 1, Hinted = 2, Selected = 3, InPool = 6, Used = 7 };

/// A `GridTile`.
class GridLetterExposer : public SceneComponent {
public:
    /// Leaves it invisible until its `FadeIn`.
    void Setup(int id, Vec2 screenPos, char16_t letter);

    int GridId() const { return gridId; }
    /// It shows, and a trace may run through it.
    bool IsInteractable() const { return state != GridLetterState::Deactivated && state != GridLetterState::InPool; }

    void SetAsHinted(Color color);
    void SetAsNotHinted();
    void SetUsed();
    void SetInPool() { SetState(GridLetterState::InPool); }
    /// For when the line under it goes.
    void ShowIdleColor() const { Set("highlighted", false); }

    void Select();
    void Deselect();
    void AlreadyPlayed() const { Call("wobble"); }
    void Invalid() const { Call("wobble"); }

    Tween FadeIn(double duration);
    Tween FadeOut(double duration) const { return NumberTo("presence", 0, duration); }

private:
    /// What a selection or a fade-in returns to.
    GridLetterState RestingState() const;
    void Settle();
    void SetState(GridLetterState value);

    int gridId = -1;
    GridLetterState state = GridLetterState::InPool;
    bool isHinted = false;
    bool isUsed = false;
};

}  // namespace tessary::gameplay
