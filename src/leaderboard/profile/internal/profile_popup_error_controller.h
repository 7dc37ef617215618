#pragma once

#include <string>
#include <vector>

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/handles.h"

namespace tessary::leaderboard {

struct WantToShowProfileErrorPopup {
    std::string LocalizationKey = "Profile_Menu_Error_Popup_Unknown";
    std::vector<std::string> LocalizationKeyParams{};
};

class ProfilePopupErrorController final : public AbstractController, public Emits<menus::WantToShowPopup> {
public:
    /// Ends a frame after the popup has closed, so that the key that closed it does nothing else.
    Task<> Show(WantToShowProfileErrorPopup request, CancellationToken token);

private:
    void InitializeController() override;
    Task<> ErrorPopupCloseTask(CancellationToken token);

    Inject<Text> notificationMainText{"Popup/Notification/MainText"};
    Inject<Text> notificationButtonText{"Popup/Notification/ButtonText"};
    Inject<menus::IPopupController> popups;
    Inject<framework::ILocalizationManager> localizationManager;
    /// The layout is shared with other notices, so it is filled only when this one's turn comes.
    WantToShowProfileErrorPopup requested;
};

}  // namespace tessary::leaderboard
