/*
 * Checks for an update shortly after the controller starts, and checks again for as long as the
 * player cancels a mandatory one. Other outcomes end the loop, and errors among them are logged.
 */
#include "framework/app-update/internal/app_update.h"
#include "framework/core/controller.h"
#include "framework/framework_installers.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::framework {
namespace {

class AppUpdateAtLoadController final : public AbstractController {
    void InitializeController() override { CheckUntilSettled(Token()).Forget(); }

    Task<> CheckUntilSettled(CancellationToken token) {
        co_await Delay(0.2, token);
        UpdateResponse response = co_await appUpdateController.AppUpdateCheck(token);
        // `Has` asks for both flags together: 8 | 2 passes, while a cancelled optional update, 16
        // | 2, lacks the 8 and lets the player go on.
        while (response.Has(UpdateType::MinimumUpdateAvailable | UpdateType::Error) &&
               response.ErrorCode == AppUpdateError::ErrorUserCanceled) {
            Log::Error("Cannot cancel a mandatory update, looping");
            response = co_await appUpdateController.AppUpdateCheck(token);
        }
        if (response.Has(UpdateType::Error)) Log::Error("AppUpdateCheck error {0}", EnumName(response.ErrorCode));
    }

    AppUpdateController appUpdateController;
};

}  // namespace

void AppUpdateInstaller::InstallBindings(Container& container) const {
    BindController<AppUpdateAtLoadController>(container);
}

}  // namespace tessary::framework
