#pragma once

#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"

namespace tessary::ui {

/// A press of the coin counter, with the state of that moment.
struct ForegroundShopIconClickedInfo {
    menus::MenuState MenuState;
    menus::PopupState PopupState;
};

/// The coin counter in the top right corner: `Inject<ShopIconExposer>{"ForegroundMenu/ShopButton"}`.
/// The foreground decides when it shows and can be pressed; the economy writes its amount.
class ShopIconExposer : public SceneComponent {
public:
    Text Amount = Find("label");
    /// Where flying coins land.
    Node Coin = Find("coin");
    /// The coin bounces and sparkles; it makes no sound.
    Timeline GainCoins = Find("gainCoins");
};

}  // namespace tessary::ui
