/*
 * Places a zone over one or more nodes, cuts holes into the mask around it and switches the whole
 * on or off. Positions and sizes are read from the targets at the time of each call, so a target
 * that moves later needs a new call.
 */
#include "ui/foreground/highlight_grey_zone.h"

#include <cmath>
#include <stdexcept>

namespace tessary::ui {
namespace {

constexpr double HoleRadius = 24;
/// The share of a letter tile that the band over a word leaves bright.
constexpr double LineShare = 0.75;

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.Min.X, b.Min.X), std::min(a.Min.Y, b.Min.Y)},
            {std::max(a.Max.X, b.Max.X), std::max(a.Max.Y, b.Max.Y)}};
}

void RequireTargets(const std::vector<Node>& targets) {
    if (targets.empty()) throw std::invalid_argument("A highlight needs at least one target");
}

}  // namespace

Node HighlightGreyZoneController::SetZonePositionAndSize(const Node& target) const {
    return SetZonePositionAndSize(std::vector{target});
}

Node HighlightGreyZoneController::SetZonePositionAndSize(const std::vector<Node>& targets) const {
    RequireTargets(targets);
    // The rectangles read below could be out of date before the layout has run.
    Node::ForceLayout();
    // Starting from a zero rectangle would pull the origin into the union.
    Rect edges = targets.front().WorldRect();
    // Targets from 0 to 10 and from 20 to 60 give a width of 60, but their centres, 5 and 40, put
    // the zone at 22.5 and not at 30.
    Rect centers{edges.Center(), edges.Center()};
    for (const Node& target : targets) {
        const Rect rect = target.WorldRect();
        edges = Union(edges, rect);
        centers = Union(centers, {rect.Center(), rect.Center()});
    }
    const Node zone = GreyZoneRectTransform();
    zone.SetSize(edges.Size());
    zone.SetPosition(centers.Center());
    return zone;
}

// Accepts an empty list, unlike the line below, and then cuts nothing.
void HighlightGreyZoneController::CreateMaskHoles(const std::vector<Node>& targets) {
    for (const Node& target : targets) {
        const Rect rect = target.WorldRect();
        root->InstantiateMaskHole(rect.Center(), rect.Size(), HoleRadius);
    }
}

void HighlightGreyZoneController::CreateMaskHoleLine(const std::vector<Node>& targets) {
    RequireTargets(targets);
    const Rect first = targets.front().WorldRect();
    const Rect last = targets.back().WorldRect();
    const Vec2 line = last.Center() - first.Center();
    const Vec2 zone = GreyZoneRectTransform().Size();
    // Five targets in a zone of 500 by 100 give 500 / 5 * 0.75 = 75.
    const double thickness = std::max(zone.X, zone.Y) / static_cast<double>(targets.size()) * LineShare;

    // The band runs from centre to centre; the two holes after it cover the end tiles.
    root->InstantiateMaskHole(first.Center() + line / 2, {line.Length(), thickness}, 0, std::atan2(line.Y, line.X));
    for (const Rect& end : {first, last}) root->InstantiateMaskHole(end.Center(), end.Size() * LineShare, end.Size().X);
}

double HighlightGreyZoneController::GetAngleFromVector(Vec2 direction) {
    // The sign of Y: 1, 0 or -1. Lengths don't count, so (3, 1) gives 45 like (1, 1). Opposite
    // diagonals share a slant: (-1, 1) and (1, -1) both give -45.
    const int rise = (direction.Y > 0) - (direction.Y < 0);
    if (direction.X == 0) return 90 * rise;
    return direction.X > 0 ? 45 * rise : -45 * rise;
}

void HighlightGreyZoneController::Show(bool withBorder, bool withMask) {
    Visible = true;
    SetActive(true, withBorder, withMask);
    SetAlpha(1);
}

void HighlightGreyZoneController::Hide() {
    Visible = false;
    SetActive(false, true, false);
    SetAlpha(0);
    ClearMaskHoles();
}

void HighlightGreyZoneController::SetActive(bool active, bool withBorder, bool withMask) const {
    root->Set("withBorder", withBorder);
    root->Set("withMask", withMask);
    root->SetActive(active);
}

}  // namespace tessary::ui
