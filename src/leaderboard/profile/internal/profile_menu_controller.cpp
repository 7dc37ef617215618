/*
 * Runs the profile menu as one task per visit. Opening the menu starts Visit, which loads the name
 * and picture, plays the opening, takes one action at a time until the player quits, and then
 * leaves the menu. WaitForAction turns the buttons on while it waits and off again before the
 * action runs. The view is reset when the menu stops being visible, not when it stops being open.
 */
#include "leaderboard/profile/internal/profile_menu_controller.h"

#include "meta/collections/avatars.h"
#include "platform/finally.h"
#include "platform/log.h"

namespace tessary::leaderboard {

using menus::MenuState;
using menus::MenuType;

void ProfileMenuController::InitializeController() {
    const auto& menuState = currentMenuStateController->CurrentMenuState();
    menuState.Select([](const MenuState& state) { return state.IsOpen(MenuType::ProfileMenu); })
        .DistinctUntilChanged()
        .Subscribe([this](bool isOpen) {
            // Renewed on closing as well, so that a visit does not go on with a current token
            // after the menu has closed.
            const CancellationToken token = visit.Renew(Token());
            if (isOpen) Visit(token).Forget();
        })
        .AddTo(Disposable);
    menuState.Select([](const MenuState& state) { return state.IsVisible(MenuType::ProfileMenu); })
        .DistinctUntilChanged()
        .WhereFalse()
        .Subscribe([this] { ResetMenu(); })
        .AddTo(Disposable);
}

void ProfileMenuController::ResetMenu() {
    content->SetAlpha(0);
    ProfileUserContainer().UserNameTextInput->EndEdit();
    SetButtonsInteractable(false);
    avatarList->Close();
}

void ProfileMenuController::SetButtonsInteractable(bool interactable) {
    ProfileUserContainer().EditUserNameButton->SetInteractable(interactable);
    profileMenu.BackButton->SetInteractable(interactable);
}

Task<> ProfileMenuController::Visit(CancellationToken token) {
    try {
        if (co_await OpenMenu(token)) co_await MenuLifeHandler(token);
    } catch (const OperationCanceled&) {
        // A cancelled visit skips QuitMenu, since the menu is no longer its to leave; the other
        // endings reach it.
        throw;
    } catch (const LeftWhileWaiting&) {
        // Home at once, as after a failed load, but the player needs no error to be told.
    } catch (const std::exception& error) {
        // Only this task hears the back button: it must not end without leaving the menu.
        Log::Exception(error);
    }
    QuitMenu();
}

Task<bool> ProfileMenuController::OpenMenu(CancellationToken token) {
    if (!co_await LoadUserInfo(token)) {
        co_await errorPopup->Show({}, token);
        // Visit then leaves the menu without MenuLifeHandler, so the closing timeline is not
        // played.
        co_return false;
    }

    avatarList->Open();
    avatarList->RefreshCollectionVisualState();
    co_await openProfilePlayable->PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);

    if (!tutorial->TutorialAlreadyShown()) {
        if ((co_await tutorial->ShowSetNamePopupThenReward(token)).IsErr()) co_await errorPopup->Show({}, token);
        avatarList->RefreshCollectionVisualState();
        // The tutorial may have changed the name or picture. A failed reload is let pass, because
        // the values loaded at first are still on screen.
        co_await LoadUserInfo(token);
    }
    // Cleared only now, so a load that fails leaves the flag set for the badge on the home button.
    meta::AvatarSetNewAvatarUnlockService::SetNewAvatarUnlocked(false);
    co_return true;
}

Task<bool> ProfileMenuController::LoadUserInfo(CancellationToken token) {
    // The back key has to be heard here because WaitForAction is not listening yet.
    return UnlessBackKey(wantToBackStream.Get(), std::move(token),
                         [this](CancellationToken loading) { return busy->BusyWhile(GetUserInfoTask(loading)); });
}

Task<bool> ProfileMenuController::GetUserInfoTask(CancellationToken token) {
    const auto name = co_await clientBundleUserService->SafeGetUserNameAsync(token);
    token.ThrowIfCancellationRequested();
    if (name.IsErr()) co_return false;
    // Nothing is written until both answers are in, so a failure here leaves the old name and
    // picture together.
    const auto pictureId = co_await profileUserInfoService->SafeGetUserPictureIdOrDefaultAsync(token);
    token.ThrowIfCancellationRequested();
    if (pictureId.IsErr()) co_return false;

    userName = name.UnsafeUnwrap();
    ProfileUserContainer().UserNameTextInput->SetText(userName);
    UpdateProfilePicture(pictureId.UnsafeUnwrap());
    co_return true;
}

void ProfileMenuController::UpdateProfilePicture(const std::string& pictureId) {
    ProfileUserContainer().PictureContainer->SetImage(pictureId);
    avatarList->SetSelectedId(pictureId);
}

Task<> ProfileMenuController::MenuLifeHandler(CancellationToken token) {
    for (;;) {
        switch (co_await WaitForAction(token)) {
            case ProfileMenuAction::ChangeName: co_await ChangeNameTask(token); break;
            case ProfileMenuAction::ChangeAvatar: co_await ChangePictureTask(token); break;
            case ProfileMenuAction::Quit: co_return co_await QuitTask(token);
        }
    }
}

auto ProfileMenuController::WaitForAction(CancellationToken token) -> Task<ProfileMenuAction> {
    // The back key that ended the previous action must not leave the menu too.
    co_await NextFrame(token);

    // The waits get a token of this race, not the visit's, which would leave the losers listening
    // during the chosen action.
    const CancellationTokenSource race(token);
    SetButtonsInteractable(true);
    const Finally disable([this] { SetButtonsInteractable(false); });
    // WhenAny's index is cast to the action, so the order of the waits must match the enum: 0 is
    // Quit, 1 ChangeName, 2 ChangeAvatar.
    co_return ProfileMenuAction{co_await WhenAny(WaitForQuitAction(race.Token()), WaitForChangeNameAction(race.Token()),
                                                 WaitForChangeAvatarAction(race.Token()))};
}

Task<> ProfileMenuController::WaitForQuitAction(CancellationToken token) {
    return Merge(profileMenu.BackButton->OnClickAsObservable(), *wantToBackStream).FirstAsync(token);
}

Task<> ProfileMenuController::WaitForChangeNameAction(CancellationToken token) {
    const ProfileUserContainerExposer& user = ProfileUserContainer();
    return Merge(user.EditUserNameButton->OnClickAsObservable(), user.UserNameTextInput->OnTapped()).FirstAsync(token);
}

Task<> ProfileMenuController::WaitForChangeAvatarAction(CancellationToken token) {
    // The race returns an index alone, so the chosen id is kept in a member.
    selectedPictureId = co_await avatarList->OnAvatarChosen().FirstAsync(token);
}

Task<> ProfileMenuController::QuitTask(CancellationToken token) {
    // Awaited before Visit calls QuitMenu, so the closing timeline plays while the menu is still
    // open.
    return closeProfilePlayable->PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
}

}  // namespace tessary::leaderboard
