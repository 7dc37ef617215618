/*
 * Tells which menu and popup the game shows, by the names of their enum values. The two helpers
 * yield nothing while the scene lacks the controller, and Menu and Popup turn that into an empty
 * name.
 */
#include "driver/driver.h"
#include "menus/navigation/menu_state.h"
#include "menus/popups/popup_state.h"
#include "platform/enum_name.h"

namespace tessary::driver {
namespace {

using namespace menus;

std::optional<MenuState> MenuStateOf(const Engine& engine) {
    auto* menu = engine.SceneContainer().TryResolve<ICurrentMenuStateController>();
    return menu ? std::optional(menu->CurrentMenuState().Value()) : std::nullopt;
}

std::optional<PopupState> PopupStateOf(const Engine& engine) {
    auto* popups = engine.SceneContainer().TryResolve<IPopupController>();
    return popups ? std::optional(popups->CurrentPopupState().Value()) : std::nullopt;
}

}  // namespace

std::string Driver::Menu() const {
    const auto state = MenuStateOf(GetEngine());
    return state ? EnumName(state->Current) : "";
}

std::string Driver::Popup() const {
    const auto state = PopupStateOf(GetEngine());
    // A popup that is still opening or closing is named here already, while IsOpen reports it only
    // once it is fully opened.
    return state && state->TransitionState != PopupTransitionState::Closed ? EnumName(state->CustomInfo) : "";
}

bool Driver::IsMenuOrPopup(std::string_view name) {
    return EnumFromName<MenuType>(name) || EnumFromName<PopupType>(name);
}

bool Driver::IsOpen(std::string_view menuOrPopup) const {
    // Popup() is empty when there is none, so an empty name would match below and the missing
    // state might be dereferenced.
    if (menuOrPopup.empty()) return false;
    // Menu names come first: a name that both enums share is taken as a menu.
    if (const auto menu = EnumFromName<MenuType>(menuOrPopup)) {
        const auto state = MenuStateOf(GetEngine());
        return state && state->IsOpen(*menu);
    }
    return Popup() == menuOrPopup && PopupStateOf(GetEngine())->TransitionState == PopupTransitionState::Opened;
}

}  // namespace tessary::driver
