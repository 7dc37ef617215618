#pragma once

#include "platform/engine/scene_component.h"

namespace tessary::gameplay {

enum class GridLineState { Normal = 1, InPool = 2 };

/// A `GridLine`: the band through a found word, or under the finger. Its points are in cells.
class LineExposer : public SceneComponent {
public:
    void Setup(Vec2 start, Vec2 end, Color color, int orderInLayer) {
        startPos = start;
        Set("startX", start.X);
        Set("startY", start.Y);
        SetEndPos(end);
        Set("widthMultiplier", 1);
        SetColor(color);
        SetOrder(orderInLayer + 1);
        SetActive(true);
        state = GridLineState::Normal;
    }

    GridLineState State() const { return state; }

    Vec2 StartPos() const { return startPos; }
    Vec2 EndPos() const { return endPos; }

    void SetEndPos(Vec2 end) {
        endPos = end;
        Set("endX", end.X);
        Set("endY", end.Y);
    }

    Tween EndPosTo(Vec2 end, double duration) {
        return Tween::To([this] { return EndPos(); }, [this](Vec2 value) { SetEndPos(value); }, end, duration);
    }

    /// Swells to that width and back, also when it is cut short.
    Tween Bump(double endValue, double duration, Ease ease) const {
        return Sequence()
            .Append(NumberTo("widthMultiplier", endValue, duration / 2).SetEase(ease))
            .Append(NumberTo("widthMultiplier", 1, duration / 2).SetEase(ease))
            .OnKill([line = Node(*this)] { line.Set("widthMultiplier", 1); });
    }

    void SetInPool() {
        state = GridLineState::InPool;
        SetActive(false);
    }

private:
    GridLineState state = GridLineState::InPool;
    Vec2 startPos;
    Vec2 endPos;
};

}  // namespace tessary::gameplay
