#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace tessary::ui {

/// Dims the screen and blocks taps everywhere but on the zone.
class HighlightGreyZoneController {
public:
    /// Both answer the zone.
    Node SetZonePositionAndSize(const Node& target) const;
    /// As large as the targets' union, and centred between their centres.
    Node SetZonePositionAndSize(const std::vector<Node>& targets) const;

    /// One rectangular hole per target.
    void CreateMaskHoles(const std::vector<Node>& targets);
    /// A round-ended band from the first target to the last. Place the zone first: its size sets the band's width.
    void CreateMaskHoleLine(const std::vector<Node>& targets);
    void ClearMaskHoles();

    /// With the mask only the holes stay bright; without it the whole zone does.
    void Show(bool withBorder, bool withMask);
    /// Also removes the holes.
    void Hide();
    void SetActive(bool active, bool withBorder, bool withMask) const;
    void SetAlpha(double alpha) const { root->SetAlpha(alpha); }
    Node GreyZoneRectTransform() const { return root->Find("zone"); }

    bool Visible = false;

private:
    void AddHole(Vec2 center, Vec2 size, double radius, double radians = 0);

    Value::List holes;
    Inject<Node> root{"Foreground/Controllable/GreyZone"};
};

}  // namespace tessary::ui
