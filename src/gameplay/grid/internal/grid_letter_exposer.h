#pragma once

#include "platform/engine/scene_component.h"

namespace tessary::gameplay {

enum class GridLetterState {
    Deactivated = 0,
    Normal = 1,
    Hinted = 2,
    Selected = 3,
    /// Alive and untouchable, with its look kept, until whatever flagged it is done with it.
    FlaggedForChange = 4,
    Moving = 5,
    InPool = 6,
    Used = 7,
};

/// The view of one cell. Places are in cells from the grid's centre. A view that is not on the grid ignores them all.
class IGridLetterExposer {
public:
    virtual ~IGridLetterExposer() = default;

    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
    /// Takes its hint mark away.
    virtual void Reset() = 0;

    // It cannot be traced while it moves.
    virtual Tween Fall(double targetY, double duration) = 0;
    virtual Tween Slide(double targetX, double duration) = 0;
    virtual Tween MoveTo(Vec2 target, double duration) = 0;

    virtual void Reveal() = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void AlreadyPlayed() = 0;
    virtual void Invalid() = 0;
};

/// A `GridTile`.
class GridLetterExposer : public SceneComponent, public IGridLetterExposer {
public:
    /// Leaves it invisible until its `FadeIn`.
    void Setup(int id, Vec2 screenPos, char16_t letter);
    int GridId() const { return gridId; }
    GridLetterState State() const { return state; }
    /// The state it already has changes nothing; one outside the enumeration is refused.
    void SetState(GridLetterState value);
    bool IsAlive() const { return state != GridLetterState::Deactivated && state != GridLetterState::InPool; }
    /// A trace may run through it.
    bool IsInteractable() const {
        return IsAlive() && state != GridLetterState::Moving && state != GridLetterState::FlaggedForChange;
    }

    void SetAsHinted(Color color);
    void SetAsNotHinted();
    void SetUsed();
    void SetInPool() { SetState(GridLetterState::InPool); }
    /// For when the line under it goes.
    void ShowIdleColor() const { Set("highlighted", false); }

    std::string GetText() const override { return Get("text").AsString(); }
    void SetText(std::string_view text) override { Set("text", text); }
    void Reset() override { SetAsNotHinted(); }

    Tween Fall(double targetY, double duration) override { return Move(NumberTo("centerY", targetY, duration)); }
    Tween Slide(double targetX, double duration) override { return Move(NumberTo("centerX", targetX, duration)); }
    Tween MoveTo(Vec2 target, double duration) override;

    void Reveal() override;
    void Select() override;
    void Deselect() override;
    void AlreadyPlayed() override { Wobble(); }
    void Invalid() override { Wobble(); }
    void CompleteCurrentAnimation() const { animation.Complete(); }

    Tween FadeIn(double duration);
    Tween FadeOut(double duration) const { return NumberTo("presence", 0, duration); }

private:
    /// What a selection, a move or a fade-in returns to.
    GridLetterState BackupState() const;
    void Settle();
    void RefreshVisualState() const;
    /// Swells and lights up, then settles.
    void Pop(double peak);
    /// Springs back from a turn and a swell.
    void Wobble();
    Tween Move(const Tween& movement);

    int gridId = -1;
    GridLetterState state = GridLetterState::InPool;
    bool isHinted = false;
    bool isUsed = false;
    /// The pop or wobble that plays, which the next one completes first.
    Tween animation;
};

}  // namespace tessary::gameplay
