#pragma once

#include <array>
#include <vector>

#include "platform/engine/scene_component.h"

namespace tessary::ui {

struct RoundCorner {
    /// As a fraction of the smaller half side.
    double RoundEdges = 0.5;
    Vec2 Offset = {};
};

/// Clockwise from the top left.
using RoundCorners = std::array<RoundCorner, 4>;

/// Four arcs, clockwise from the left edge's upper end, each of at least two points.
std::vector<Vec2> RoundedOutline(Rect area, const RoundCorners& corners, int cornerVertexCount);

/// The script of `RoundedPolygon`: a rectangle with its own radius and offset at each corner, a gradient and a shadow.
class PolygonRoundCorner : public SceneComponent {
public:
    void SetUniColor(Color color) const { SetColors(color, color); }
    void SetColors(Color one, Color two) const { SetColors(one, Lerp(one, two, 0.5), two); }
    void SetColors(Color one, Color middle, Color two) const;
    Color ColorOne() const { return Get("colorOne").AsColor(); }
    Color ColorTwo() const { return Get("colorTwo").AsColor(); }

private:
    void Awake() override;
    void Rebuild() const;
};

}  // namespace tessary::ui
