/*
 * Supplies the player's picture to the home menu's profile button and to the reward overlay, and
 * decides when the button's badge shows. Both pictures come from one helper that logs a failure
 * and turns it into an empty id, so a missing picture reaches the callers as a plain value, while
 * cancellation still throws.
 */
#include "leaderboard/profile/internal/profile_buttons.h"

#include "meta/collections/avatars.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::leaderboard {
namespace {

/// Empty when it cannot be had.
Task<std::string> PictureIdForButton(ProfileUserInfoService* userInfo, CancellationToken token) {
    const auto pictureId = co_await userInfo->SafeGetUserPictureIdOrDefaultAsync(token);
    // Checked before the result, so that a visit that has ended is neither logged as a failure nor
    // given a picture.
    token.ThrowIfCancellationRequested();
    if (pictureId.IsOk()) co_return pictureId.UnsafeUnwrap();

    const auto& failure = pictureId.UnsafeGetErr();
    const bool expected = failure.Error == leaderboard_bundle::GenericError::ServiceUnavailable;
    Log::Write(expected ? LogLevel::Info : LogLevel::Exception, failure.ToString());
    co_return "";
}

}  // namespace

void SplashMenuProfileButtonService::ShowProgress(int levelsCompleted) {
    const bool unlocked =
        levelsCompleted >= configValuesService->GetIntValue(levels::DefaultConfigKeys::ProfileUnlockLevel);
    const bool introduced = PreferenceStore::GetInt(Format("{0}_{1}", menus::ProfileTutorialShownKey,
                                                           localizationManager->GetLanguage())) != 0;
    // The name is due once the profile tutorial has been shown in this language but the name
    // tutorial has not. Below the unlock level the badge stays off even then.
    const bool nameIsDue = introduced && !profileNameTutorialService->TutorialAlreadyShown();
    imagePicto->SetActive(unlocked && (nameIsDue || meta::AvatarSetNewAvatarUnlockService::GetNewAvatarUnlocked()));
}

Task<> SplashMenuProfileButtonService::UpdatePictureAsync(CancellationToken token) {
    profilePicture->SetLoading();
    const std::string pictureId = co_await PictureIdForButton(profileUserInfoService.Get(), token);
    if (pictureId.empty()) co_return profilePicture->SetFallback();
    profilePicture->SetImage(pictureId);
}

Task<std::string> RewardProfilePictureProvider::GetProfilePicture(CancellationToken token) {
    return PictureIdForButton(profileUserInfoService.Get(), std::move(token));
}

}  // namespace tessary::leaderboard
