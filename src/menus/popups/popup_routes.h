#pragma once

#include <string>

#include "menus/navigation/route.h"
#include "menus/popups/popup_state.h"

// What a feature's installer says about its popup: which layout it has, and which signals open and close it.
// How each kind appears, its backdrop and its back key are in internal/popup_catalog.cpp.
namespace tessary::menus {

/// The scene item that is active from the opening of this kind until it has closed.
struct PopupLayout {
    PopupType Kind;
    std::string RootId;
};

inline void BindPopupLayout(Container& container, PopupType kind, std::string rootId) {
    container.BindValue(PopupLayout{kind, std::move(rootId)});
}

/// `ShowPopupOn<WantToShowAchievementsPopup>(container, PopupType::Achievements)`
template <class Signal>
void ShowPopupOn(Container& container, PopupType kind) {
    BindRoute<Signal, WantToShowPopup>(container, [kind] { return WantToShowPopup{kind}; });
}

template <class Signal>
void HidePopupOn(Container& container, PopupClosingReason reason = PopupClosingReason::Close) {
    BindRoute<Signal, WantToHidePopup>(container, [reason] { return WantToHidePopup{reason}; });
}

/// Each click of the button with this id closes the open popup.
void HidePopupOnClick(Container& container, std::string buttonId, PopupClosingReason reason);

}  // namespace tessary::menus
