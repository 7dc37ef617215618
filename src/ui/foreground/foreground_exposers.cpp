/*
 * Keeps the mask's holes in a list and hands the view the whole list after each change.
 */
#include "ui/foreground/foreground_exposers.h"

namespace tessary::ui {

// A hole at local (10, 20) turned by 0.5 is stored with y -20 and angle -0.5.
void ForegroundHighlightGreyZoneExposer::InstantiateMaskHole(Vec2 center, Vec2 size, double radius, double radians) {
    const Vec2 local = ToLocal(center);
    // The view counts from its centre too, but downwards and clockwise.
    holes.emplace_back(Value::Record{{"x", local.X},
                                     {"y", -local.Y},
                                     {"width", size.X},
                                     {"height", size.Y},
                                     {"radius", radius},
                                     {"angle", -radians}});
    Set("holes", holes);
}

void ForegroundHighlightGreyZoneExposer::DestroyAllMaskHoles() {
    // The emptied list is sent as well, or the view would keep the old holes.
    holes.clear();
    Set("holes", holes);
}

}  // namespace tessary::ui
