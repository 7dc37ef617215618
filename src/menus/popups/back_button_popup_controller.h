#pragma once

#include "menus/popups/popup_state.h"

namespace tessary::menus {

struct WantToClosePopupWithBackButton {
    PopupType Popup = PopupType::InGameRewarded;
};

/// Closes a given popup with the reason Close, if it is the open one. The premium wheel answers the signal itself.
class BackButtonPopupController : public Emits<WantToClosePopupWithBackButton> {
public:
    void ClosePopup(PopupType popup) const { Emit(WantToClosePopupWithBackButton{popup}); }
};

}  // namespace tessary::menus
