#pragma once

#include "platform/container/inject.h"
#include "platform/engine/handles.h"
#include "platform/engine/timeline.h"

namespace tessary::menus {

/// Brings the home menu's elements in, and takes them away behind a popup.
class SplashMenuTimelinesService {
public:
    /// The pose before the elements come in.
    void Reset();
    Task<> EnterSplashMenu(bool fromLoadingMenu, CancellationToken token) const;
    /// Each does nothing if the menu is that way already.
    Task<> HideMenu(CancellationToken token);
    Task<> ShowMenu(CancellationToken token);

private:
    void StopAppearing() const;

    bool hiddenBehindPopup = false;

    Inject<Node> content{"SplashMenu/Content"};
    Inject<Timeline> splashMenuAppearTimeline{"SplashMenu/AppearTimeline"};
    Inject<Timeline> splashMenuAppearFromLoadingTimeline{"SplashMenu/AppearFromLoadingTimeline"};
};

}  // namespace tessary::menus
