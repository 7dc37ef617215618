#pragma once

#include <optional>

#include "menus/navigation/menu_state.h"

namespace tessary::menus {

/// Followed by an underscore and the language: 1 once the home menu's tutorial has led the player to the profile.
inline constexpr const char* ProfileTutorialShownKey = "splashmenu_profile_tutorial_shown";

/// Where the player goes from the home menu; empty to stay.
using NextMenu = std::optional<MenuType>;

/// A feature's share of the home menu: a button, a tutorial, a badge. It overrides only the steps that it needs, and
/// joins with `BindController<MyButton, IHomeFeature>(container)`. Features are asked in binding order.
/// Each token is cancelled when the home menu has gone, at the latest.
class IHomeFeature {
public:
    virtual ~IHomeFeature() = default;

    /// The menu starts opening.
    virtual void BeginVisit(CancellationToken /*token*/) {}
    /// The menu is visible and it or the player's progress has changed.
    virtual void ShowProgress(int /*levelsCompleted*/) {}
    /// Runs once no popup is left, before the menu's elements come in.
    virtual Task<> BeforeEntering(bool /*fromLoadingMenu*/, CancellationToken /*token*/) { return {}; }
    /// What happens by itself once the menu is in, such as a tutorial.
    virtual Task<NextMenu> FirstStep(CancellationToken /*token*/) { return FromResult(NextMenu()); }

    /// Completes when the feature has something to do. The first feature to complete gets its `HandleAction`.
    virtual Task<> WaitForAction(CancellationToken token) { return Never(token); }
    virtual Task<NextMenu> HandleAction(CancellationToken /*token*/) { return FromResult(NextMenu()); }
};

}  // namespace tessary::menus
