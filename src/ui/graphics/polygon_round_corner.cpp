/*
 * Computes the outline of a rounded rectangle and two shadow outlines around it from the `form`
 * property, and writes them back as lists of points. This happens once on `Awake` and again on
 * each `formChanged` signal. All outlines use the same vertex count, so their points match one to
 * one.
 */
#include "ui/graphics/polygon_round_corner.h"

#include <cmath>
#include <numbers>

namespace tessary::ui {
namespace {

/// Even a square plate has a soft shadow.
constexpr double LeastShadowRounding = 0.1;

Value ToPoints(const std::vector<Vec2>& outline) {
    Value::List points;
    for (const Vec2 point : outline) points.emplace_back(Value::Record{{"x", point.X}, {"y", point.Y}});
    return points;
}

}  // namespace

std::vector<Vec2> RoundedOutline(Rect area, const RoundCorners& corners, int cornerVertexCount) {
    constexpr std::array<Vec2, 4> outwards{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    // At least one step, so that an arc has both its ends and the division by `steps` is never by
    // zero.
    const int steps = std::max(cornerVertexCount, 2) - 1;
    const Vec2 half = area.Size() / 2;

    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // In a 200 by 100 area, a `RoundEdges` of 0.5 gives a radius of 25, and the top right hub
        // lies 75 right of the centre and 25 above it.
        const double radius = std::min(half.X, half.Y) * corners[corner].RoundEdges;
        const Vec2 hub{outwards[corner].X * (half.X - radius), outwards[corner].Y * (half.Y - radius)};
        for (int step = 0; step <= steps; ++step) {
            // The first corner turns from 180 to 90 degrees and the next from 90 to 0, which keeps
            // the points clockwise.
            const double angle = (2 - corner - static_cast<double>(step) / steps) * std::numbers::pi / 2;
            outline.push_back(area.Center() + corners[corner].Offset + hub +
                              Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline;
}

void PolygonRoundCorner::SetColors(Color one, Color middle, Color two) const {
    Set("colorOne", one);
    Set("colorMiddle", middle);
    Set("colorTwo", two);
}

void PolygonRoundCorner::Awake() {
    OnSignal("formChanged").AsUnit().StartWith({}).Subscribe([this] { Rebuild(); }).AddTo(Disposable);
}

void PolygonRoundCorner::Rebuild() const {
    const Value form = Get("form");
    const Value::List radii = form["radii"].AsList();
    const Value::List offsets = form["offsets"].AsList();
    RoundCorners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {radii.at(i).AsNumber(), {offsets.at(i)["x"].AsNumber(), offsets.at(i)["y"].AsNumber()}};
    }
    const Vec2 half = Size() / 2;
    const int count = form["cornerVertexCount"].AsInt();
    Set("outline", ToPoints(RoundedOutline({half * -1, half}, corners, count)));

    // Has to follow the plate's outline above, which keeps its own radii; the raised ones are for
    // the shadow.
    for (RoundCorner& corner : corners) corner.RoundEdges = std::max(corner.RoundEdges, LeastShadowRounding);
    const auto ring = [&](double share) {
        // With a `right` of 0.2, a share of 1 puts the ring's right edge at 1.2 half widths, and a
        // share of 0.5 at 1.1.
        const auto reach = [&](const char* side) { return 1 + share * form["shadowSize"][side].AsNumber(); };
        const Rect area{{-half.X * reach("left"), -half.Y * reach("bottom")},
                        {half.X * reach("right"), half.Y * reach("top")}};
        return ToPoints(RoundedOutline(area, corners, count));
    };
    Set("shadowRings", Value::List{ring(1), ring(form["shadowRatio"].AsNumber())});
}

}  // namespace tessary::ui
