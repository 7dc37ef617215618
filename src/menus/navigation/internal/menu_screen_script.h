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

/// Makes a menu of a `MenuOnDemand` as it starts to show, and lets it go once it is hidden again.
class MenuOnDemandScript final : public SceneComponent {
    void Awake() override;

    Inject<CurrentMenuStateController> menus;
};

}  // namespace tessary::menus
