#pragma once

#include "menus/popups/popup_state.h"

namespace tessary::menus {

struct WantToRateApplicationFromBurgerMenu {};

constexpr bool IsRateApplicationPopup(PopupType kind) {
    return kind == PopupType::RateApplicationAfterEndGameRetry ||
           kind == PopupType::RateApplicationAfterEndGameSplash || kind == PopupType::RateApplicationAfterEndGameNext;
}

class IRateTheGamePopupController {
public:
    virtual ~IRateTheGamePopupController() = default;
    /// Whether the prompt is due once this many levels are completed.
    virtual bool ShouldBeShown(int levelIndex) const = 0;
    /// Queues the prompt as one of the three rating kinds.
    virtual void Open(PopupType type) = 0;
};

}  // namespace tessary::menus
