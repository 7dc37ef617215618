/*
 * Carries out the two edits of the profile menu, a new name and a new picture. Both save under the
 * busy overlay, check the token, and then either take over the saved value and play its timeline
 * or explain the failure in the error popup. The stored name changes after a successful save and
 * not before, so it is what the field falls back to.
 */
#include "leaderboard/profile/internal/profile_menu_controller.h"
#include "leaderboard/profile/internal/user_info_errors.h"
#include "platform/log.h"

namespace tessary::leaderboard {

Task<> ProfileMenuController::ChangeNameTask(CancellationToken token) {
    const NameField& nameField = *ProfileUserContainer().UserNameTextInput;
    nameField.BeginEdit();
    const bool submitted = co_await nameField.OnEditEnded().FirstAsync(token);
    const std::string text = nameField.GetText();
    // The text is read before this wait. The action lasts one frame longer, so input from the
    // frame that ended the edit is still dropped.
    co_await NextFrame(token);
    if (!submitted || text.empty() || text == userName) co_return nameField.SetText(userName);

    const auto saved = co_await busy->BusyWhile(profileUserInfoService->SafeSetValidUserNameAsync(text, token));
    // A visit that ended during the save must not touch the menu any more, whatever the answer
    // was.
    token.ThrowIfCancellationRequested();
    if (saved.IsOk()) {
        userName = text;
        co_return nameChanged->Play();
    }

    nameField.SetText(userName);
    const auto& failure = saved.UnsafeGetErr();
    if (IsWrongLength(failure.Error)) co_return co_await errorPopup->Show(NameLengthError(), token);
    if (!IsConnectionFailure(failure.Error))
        Log::Exception("[ProfileMenu-ChangeName] Exception may not be  managed properly:" + failure.ToString());
    // An empty request keeps the struct's default key, the text for an unknown error.
    co_await errorPopup->Show({}, token);
}

WantToShowProfileErrorPopup ProfileMenuController::NameLengthError() const {
    return {"Profile_Menu_Error_Popup_Name_Length_Incorrect",
            {localizationManager->GetNumberStringFormat(profileUserInfoService->MinUserNameLength()),
             localizationManager->GetNumberStringFormat(profileUserInfoService->MaxUserNameLength())}};
}

Task<> ProfileMenuController::ChangePictureTask(CancellationToken token) {
    const auto saved =
        co_await busy->BusyWhile(clientBundleUserService->SafeSetUserPictureIdAsync(selectedPictureId, token));
    token.ThrowIfCancellationRequested();
    if (saved.IsOk()) {
        UpdateProfilePicture(selectedPictureId);
        co_return pictureChanged->Play();
    }

    const SetUserInfoError error = saved.UnsafeGetErr().Error;
    if (IsRefusedFor(error, SetUserInfoError::PictureIsTooLong)) {
        co_await errorPopup->Show({"Profile_Menu_Error_Popup_Picture_Is_Too_Long"}, token);
    } else if (IsConnectionFailure(error)) {
        co_await errorPopup->Show({}, token);
    }
}

}  // namespace tessary::leaderboard
