/*
 * Renders a menu state as a single line of text, naming both menus, the transition state and the
 * interstitial flag.
 */
#include "menus/navigation/menu_state.h"

#include <fmt/core.h>

#include "platform/enum_name.h"

namespace tessary::menus {

std::string MenuState::ToString() const {
    // ClosingAndOpening is 6, the bits of Closing (2) and Opening (4) together, so it is written
    // as those two names.
    const std::string state =
        TransitionState == menus::TransitionState::ClosingAndOpening ? "Closing, Opening" : EnumName(TransitionState);
    return fmt::format("From {} To {}, state {}, interstitial {}", EnumName(Previous), EnumName(Current), state,
                       TryToShowInterstitial ? "True" : "False");
}

}  // namespace tessary::menus
