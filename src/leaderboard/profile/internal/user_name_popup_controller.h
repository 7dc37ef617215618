#pragma once

#include "framework/core/controller.h"
#include "leaderboard/profile/internal/name_field.h"
#include "leaderboard/profile/user_info.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"

namespace tessary::leaderboard {

inline constexpr const char* UserNamePopupId = "ProfileNamePopup";

class ProfileUserNameTutorialPopupExposer : public SceneComponent {
public:
    ui::IButton& SaveButton() const { return saveButton.Component<ui::IButton>(); }

    NameField TextInputField = Find("field");
    Group InvalidNameTextCanvasGroup = Find("invalidName");
    Timeline InvalidNameTimeline = Find("refusal");
    Text MinMaxLength = Find("lengthRule");

private:
    Node saveButton = Find("saveButton");
};

/// The popup that asks for a name. Saving accepts it; the back key declines it, and the tutorial is offered again on
/// the next visit. Only a refused name keeps it open.
class ProfileUserNameTutorialPopupController final : public AbstractController, public Emits<menus::WantToHidePopup> {
    void InitializeController() override;
    void Reset();
    void Decline();
    Task<> AskForName(CancellationToken token);
    Task<> Prefill(CancellationToken token);
    Task<ProfileUserInfoService::Written> Save(CancellationToken token);

    Inject<menus::IPopupController> popupController;
    Inject<ProfileUserInfoService> profileUserInfoService;
    Inject<leaderboard_bundle::IClientBundleUserService> clientBundleUserService;
    Inject<ProfileUserNameTutorialPopupExposer> exposer{UserNamePopupId};
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<menus::IWantToBackStream> backKey;
    CancellationTokenSource showing;
    bool saving = false;
};

}  // namespace tessary::leaderboard
