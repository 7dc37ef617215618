#include "menus/navigation/internal/menu_screen_script.h"

#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::menus {

void MenuScreenScript::Awake() {
    const std::string name = Get("menu").AsString();
    const std::optional<MenuType> menu = EnumFromName<MenuType>(name);
    if (!menu) {
        Log::Error("A MenuScreen names the unknown menu \"{}\"", name);
        return;
    }

    menus->AddScreen(*menu);
    animator.OnEnter("Shown").Subscribe([this, menu] { menus->OnShown(*menu); }).AddTo(Disposable);
    menus->CurrentMenuState()
        .Subscribe([this, menu](const MenuState& state) { Follow(*menu, state); })
        .AddTo(Disposable);
}

void MenuOnDemandScript::Awake() {
    const std::optional<MenuType> menu = EnumFromName<MenuType>(Get("menu").AsString());
    if (!menu) {
        Log::Error("A MenuOnDemand names the unknown menu \"{}\"", Get("menu").AsString());
        return;
    }
    // Its screen would say so once made; the transition must know before it waits for the screen.
    menus->AddScreen(*menu);
    menus->CurrentMenuState()
        .Subscribe([this, menu](const MenuState& state) {
            if (state.IsVisible(*menu)) {
                Make();
            } else if (state.Previous != *menu) {
                // The menu just left may be the way back, as from the shop.
                Unload();
            }
        })
        .AddTo(Disposable);
}

void MenuScreenScript::Follow(MenuType menu, const MenuState& state) const {
    SetActive(state.IsVisible(menu));
    Set("enabled", state.IsOpen(menu));
    if (state.IsClosing(menu)) {
        animator.SetTrigger("Hide");
    } else if (state.IsOpening(menu)) {
        animator.SetTrigger("Show");
    }
}

}  // namespace tessary::menus
