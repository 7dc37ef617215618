#pragma once

#include "platform/engine/scene_component.h"

namespace tessary::ingame {

/// A `TutorialMessageZone`: a message with no, one or two buttons.
class TutorialMessageZoneExposer : public SceneComponent {
public:
    /// Showing it again only changes the text. A `greyBackground` comes and goes with it.
    void Show(const std::string& text, const Node& greyBackground = {});
    void Hide(std::function<void()> onHidden = nullptr);
    /// From `Show` until it has faded out.
    bool IsVisible() const { return IsActive(); }

    /// The nodes of its `IButton`s.
    Node Button = Find("button");
    Node SecondButton = Find("secondButton");

private:
    Node background;
    Tween fade;
};

/// The message without a button that guides the first level.
inline constexpr const char* GameplayMessageZoneId = "InGame/Tutorial/MessageWithoutButton";

}  // namespace tessary::ingame
