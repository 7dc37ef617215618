#pragma once

#include <vector>

#include "menus/popups/internal/popup_controller.h"
#include "menus/popups/popup_routes.h"
#include "platform/engine/timeline.h"

namespace tessary::menus {

/// Shows the layout of the current kind, animates it in and out, and keeps the grey backdrop behind it.
class PopupCanvasController final : public AbstractController {
    void InitializeController() override;
    void Follow(const PopupState& state);
    void ShowLayoutOf(std::optional<PopupType> shownKind) const;
    void ShowBackdrop(bool shown);

    std::vector<std::pair<PopupType, Node>> roots;
    bool backdropShown = false;
    Tween backdropFade;

    Inject<PopupController> popups;
    Inject<Container> container;
    InjectAll<PopupLayout> layouts;
    Inject<Node> canvas{"Popup/Canvas"};
    Inject<Node> backdrop{"Popup/Background"};
    Inject<Animator> animator{"Popup/AnimationRoot"};
};

}  // namespace tessary::menus
