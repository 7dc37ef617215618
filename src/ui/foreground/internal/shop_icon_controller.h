/*
 * Declares the stream of shop button presses and the controller that shows and enables the same
 * button. Both read the menu and popup states when they need them and keep no copies.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/core/streams.h"
#include "ingame/flow/in_game_signals.h"
#include "ui/buttons/button.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::ui {

class ForegroundShopIconClickedStream final : public AbstractHotStream<ForegroundShopIconClickedInfo> {
    Observable<ForegroundShopIconClickedInfo> Describe() override;

    Inject<menus::ICurrentMenuStateController> menuStateController;
    Inject<menus::IPopupController> popupController;
    Inject<IButton> button{"ForegroundMenu/ShopButton"};
};

/// Decides when the coin counter shows and when it can be pressed.
class ForegroundShopIconController final : public AbstractController {
    void InitializeController() override;
    void UpdateVisibility();
    void UpdateInteractability() const { button->SetInteractable(IsPressable()); }
    bool IsPressable() const;
    void Open(bool value);

    const menus::MenuState& Menu() const { return menuStateController->CurrentMenuState().Value(); }
    const menus::PopupState& Popup() const { return popupController->CurrentPopupState().Value(); }

    // The last value given to Open, which changes before the fade has run. As it starts false, a
    // first Open(false) leaves the group as it is.
    bool isOpen = false;
    // Kept so that the next Open can finish it first.
    Tween currentSequence;

    Inject<menus::ICurrentMenuStateController> menuStateController;
    Inject<menus::IPopupController> popupController;
    Inject<ingame::IInGameAsyncActionAllowedService> inGameAsyncActionAllowedService;
    Inject<IButton> button{"ForegroundMenu/ShopButton"};
    // The same node as the button, taken as a group for fading.
    Inject<Group> group{"ForegroundMenu/ShopButton"};
};

}  // namespace tessary::ui
