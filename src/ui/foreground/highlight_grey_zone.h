#pragma once

#include <vector>

#include "ui/foreground/foreground_exposers.h"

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
    void ClearMaskHoles() { root->DestroyAllMaskHoles(); }

    /// With the mask only the holes stay bright; without it the whole zone does.
    void Show(bool withBorder, bool withMask);
    /// Also removes the holes.
    void Hide();
    void SetActive(bool active, bool withBorder, bool withMask) const;
    void SetAlpha(double alpha) const { root->SetAlpha(alpha); }
    Node GreyZoneRectTransform() const { return root->Zone; }
    Node BorderImage() const { return root->BorderImage; }

    /// The slant, in degrees, of a word that runs along one of the grid's eight directions.
    static double GetAngleFromVector(Vec2 direction);

    bool Visible = false;

private:
    Inject<ForegroundHighlightGreyZoneExposer> root{"Foreground/Controllable/GreyZone"};
};

}  // namespace tessary::ui
