#pragma once

#include "menus/popups/popup_state.h"

namespace tessary::menus {

struct WantToRateApplicationFromBurgerMenu {};

namespace RateApplicationPopupHelper {

constexpr bool IsRateApplicationPopup(PopupType kind) {
    return kind == PopupType::RateApplicationAfterEndGameRetry ||
           kind == PopupType::RateApplicationAfterEndGameSplash || kind == PopupType::RateApplicationAfterEndGameNext;
}

}  // namespace RateApplicationPopupHelper

class IRateApplicationPopupShouldBeShownController {
public:
    virtual ~IRateApplicationPopupShouldBeShownController() = default;

    /// Whether the prompt is due once this many levels are completed.
    virtual bool ShouldBeShown(int levelIndex) const = 0;
};

class IRateTheGamePopupController {
public:
    virtual ~IRateTheGamePopupController() = default;

    /// Queues the prompt as one of the three rating kinds.
    virtual void Open(PopupType type) = 0;
};

}  // namespace tessary::menus
