#pragma once

#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace tessary::menus {

enum class BurgerMenuActionType { Close, Achievements, Themes, Options, Share, Help, Contact, Review };

/// The home menu's side panel. It is no menu of the state machine: one use of it is one action of the home menu.
class IBurgerMenuStateController {
public:
    virtual ~IBurgerMenuStateController() = default;

    /// Opens the panel, and answers Close, Achievements, Themes or Options once that entry has closed it again.
    /// The other entries leave it open.
    virtual Task<BurgerMenuActionType> BurgerMenuTask(CancellationToken token) = 0;
};

}  // namespace tessary::menus
