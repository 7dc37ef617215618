#pragma once

#include "menus/popups/popup_state.h"

namespace tessary::menus {

enum class PopupAnimation { PopupBump, PopupFade, PopupInstant };
enum class PopupBackdrop { None, Light, Heavy };
/// Whether the back key closes the popup at once, or its own controller decides.
enum class PopupBackKey { Closes, Own };

struct PopupTraits {
    PopupBackdrop Backdrop = PopupBackdrop::Heavy;
    PopupBackKey BackKey = PopupBackKey::Closes;
    PopupAnimation Animation = PopupAnimation::PopupBump;
};

PopupTraits TraitsOf(PopupType kind);

}  // namespace tessary::menus
