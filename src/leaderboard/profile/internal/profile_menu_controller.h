#pragma once

#include "leaderboard/internal/unless_back_key.h"
#include "leaderboard/profile/internal/profile_menu_exposer.h"
#include "leaderboard/profile/internal/profile_popup_error_controller.h"
#include "leaderboard/profile/profile.h"
#include "leaderboard/profile/user_info.h"
#include "menus/navigation/back_key.h"
#include "menus/navigation/menu_requests.h"
#include "meta/collections/avatar_list.h"
#include "platform/engine/timeline.h"
#include "ui/foreground/busy_overlay.h"

namespace tessary::leaderboard {

/// A visit loads the profile, then takes one action at a time: input that comes during an action is dropped.
class ProfileMenuController final : public AbstractController, public Emits<menus::WantToDisplayMenu> {
    /// In the order in which they are awaited.
    enum class ProfileMenuAction { Quit = 0, ChangeName = 1, ChangeAvatar = 2 };

    const ProfileUserContainerExposer& ProfileUserContainer() const { return profileMenu.UserContainer; }

    void InitializeController() override;
    void ResetMenu();
    void SetButtonsInteractable(bool interactable);

    Task<> Visit(CancellationToken token);
    Task<bool> OpenMenu(CancellationToken token);
    /// Under the busy overlay, which the back key ends by leaving the menu (LeftWhileWaiting).
    Task<bool> LoadUserInfo(CancellationToken token);
    Task<bool> GetUserInfoTask(CancellationToken token);
    void UpdateProfilePicture(const std::string& pictureId);
    Task<> MenuLifeHandler(CancellationToken token);
    Task<ProfileMenuAction> WaitForAction(CancellationToken token);
    Task<> WaitForQuitAction(CancellationToken token);
    Task<> WaitForChangeNameAction(CancellationToken token);
    Task<> WaitForChangeAvatarAction(CancellationToken token);
    Task<> QuitTask(CancellationToken token);
    void QuitMenu() const { Emit(menus::WantToDisplayMenu{menus::MenuType::SplashMenu}); }

    // profile_menu_edits.cpp
    Task<> ChangeNameTask(CancellationToken token);
    Task<> ChangePictureTask(CancellationToken token);
    WantToShowProfileErrorPopup NameLengthError() const;

    Inject<menus::ICurrentMenuStateController> currentMenuStateController;
    Inject<menus::IWantToBackStream> wantToBackStream;
    Inject<leaderboard_bundle::IClientBundleUserService> clientBundleUserService;
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<ProfileUserInfoService> profileUserInfoService;
    Inject<IProfileSetNameThenWelcomePackTutorialService> tutorial;
    Inject<ProfilePopupErrorController> errorPopup;
    Inject<ui::ForegroundBusyController> busy;
    Inject<meta::ICollectionAvatarController> avatarList;

    Inject<Group> content{"ProfileMenu/Content/CanvasGroup"};
    Inject<Timeline> openProfilePlayable{"ProfileMenu/OpenMenu"};
    Inject<Timeline> closeProfilePlayable{"ProfileMenu/CloseMenu"};
    Inject<Timeline> nameChanged{"ProfileMenu/NameChanged"};
    Inject<Timeline> pictureChanged{"ProfileMenu/PictureChanged"};
    ProfileMenuExposer profileMenu;

    /// Ends when the menu starts to close, which the shop can cause at any moment.
    CancellationTokenSource visit;
    std::string userName;
    std::string selectedPictureId;
};

}  // namespace tessary::leaderboard
