/*
 * Binds the foreground's parts into the container. Controllers and the click stream go through
 * their own helpers, while the highlight zone, the busy overlay, the message box and the tutorial
 * service are bound directly as plain types.
 */
#include "ui/foreground/busy_overlay.h"
#include "ui/foreground/internal/shop_icon_controller.h"
#include "ui/foreground/internal/star_counter_controller.h"
#include "ui/foreground/pointing_hand.h"
#include "ui/foreground/tutorial_service.h"
#include "ui/ui_installer.h"

namespace tessary::ui {

void ForegroundInstaller::InstallBindings(Container& container) const {
    BindController<ForegroundShopIconController>(container);
    BindController<ForegroundStarCounterController>(container);
    BindController<ForegroundBasicHandAnimatorController>(container);
    BindStream<ForegroundShopIconClickedStream>(container);
    container.Bind<HighlightGreyZoneController>();
    container.Bind<ForegroundBusyController>();
    container.Bind<TutorialControllableMessageBox>();
    container.Bind<TutorialService>();
}

}  // namespace tessary::ui
