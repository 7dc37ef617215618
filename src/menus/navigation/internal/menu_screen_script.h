#pragma once

#include "menus/navigation/internal/current_menu_state_controller.h"
#include "platform/engine/timeline.h"

namespace tessary::menus {

/// Makes a `MenuScreen` follow the menu state.
class MenuScreenScript final : public SceneComponent {
    void Awake() override;
    void Follow(MenuType menu, const MenuState& state) const;

    Animator animator = Find("animator");
    Inject<CurrentMenuStateController> menus;
};

}  // namespace tessary::menus
