#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/core/controller.h"
#include "menus/popups/internal/popup_controller.h"
#include "menus/popups/popup_routes.h"
#include "platform/engine/timeline.h"

namespace tessary::menus {

/// Shows the layout of the current kind, and animates it in and out.
class QuillonPopupController final : public AbstractController {
    void InitializeController() override;
    void Follow(const PopupState& state) const;
    void ShowLayoutOf(std::optional<PopupType> shownKind) const;
    void LetGoOf(PopupType closed) const;

    std::vector<std::pair<PopupType, Node>> roots;

    Inject<PopupController> popups;
    Inject<Container> container;
    InjectAll<PopupLayout> layouts;
    Inject<Node> canvas{"Popup/Canvas"};
    Inject<Animator> animator{"Popup/AnimationRoot"};
};

/// The grey background behind the popups.
class BackgroundPopupExposer final : public SceneComponent {
public:
    static constexpr double BackgroundAlphaHeavy = 0.8;
    static constexpr double BackgroundAlphaLight = 0.3;

    Node GreyBackGroundImage = Find("grey");
};

/// Fades the grey background in behind the kinds that want one, and keeps it up between two of them.
class QuillonBackgroundPopupController final : public AbstractController {
    static constexpr double Duration = 0.5;

    void InitializeController() override;
    void Follow(const PopupState& state);
    void DisplayBackground() { Fade(true); }
    void HideBackground() { Fade(false); }
    void Fade(bool in);

    bool displayed = false;
    Tween fade;

    Inject<IPopupController> popups;
    Inject<BackgroundPopupExposer> background{"Popup/Background"};
};

}  // namespace tessary::menus
