/*
 * Gives controllers typed access to named parts of the views. Parts held as fields are looked up
 * once, when the component is built, while the message box's buttons are looked up at each call.
 */
#pragma once

#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"

// The parts of `Foreground.qml`, for its controllers.
namespace tessary::ui {

/// `TutorialBox.qml`.
class ControllableMessageZoneExposer : public SceneComponent {
public:
    Text Message = Find("message");
    Node GotItButtonRoot = Find("gotIt");
    Node ConfirmDeclineButtonRoot = Find("answers");
    // This button sits on its own root; confirm and decline are separate nodes that share one
    // root.
    IButton& GotItButton() const { return GotItButtonRoot.Component<IButton>(); }
    IButton& ConfirmButton() const { return Find("confirm").Component<IButton>(); }
    IButton& DeclineButton() const { return Find("decline").Component<IButton>(); }
    Timeline OpeningTimeline = Find("opening");
    Timeline ClosingTimeline = Find("closing");
};

/// `GreyZone.qml`.
class ForegroundHighlightGreyZoneExposer : public SceneComponent {
public:
    /// Cuts a rounded rectangle, turned counter-clockwise, out of the mask.
    void InstantiateMaskHole(Vec2 center, Vec2 size, double radius, double radians = 0);
    void DestroyAllMaskHoles();

    Node Zone = Find("zone");
    Node BorderImage = Find("frame");

private:
    // The holes as last sent to the view, in the order they were cut.
    Value::List holes;
};

class ForegroundStarCounterExposer : public SceneComponent {
public:
    Text CounterText = Find("label");
};

}  // namespace tessary::ui
