#pragma once

#include "framework/core/controller.h"
#include "ingame/flow/in_game_signals.h"
#include "ui/buttons/button.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::ui {

/// Decides when the coin counter shows and when it can be pressed, and reports its presses.
class ForegroundShopIconController final : public AbstractController, public Emits<ForegroundShopIconClickedInfo> {
    void InitializeController() override;
    bool ShouldShow() const;
    bool IsPressable() const;
    void Open(bool value);

    const menus::MenuState& Menu() const { return menuStateController->CurrentMenuState().Value(); }
    const menus::PopupState& Popup() const { return popupController->CurrentPopupState().Value(); }

    bool isOpen = false;
    Tween currentSequence;

    Inject<menus::ICurrentMenuStateController> menuStateController;
    Inject<menus::IPopupController> popupController;
    Inject<ingame::IInGameAsyncActionAllowedService> inGameAsyncActionAllowedService;
    Inject<IButton> button{"ForegroundMenu/ShopButton"};
    Inject<Group> group{"ForegroundMenu/ShopButton"};
};

}  // namespace tessary::ui
