/*
 * Shows an avatar by its id if the assets have its picture, otherwise the fallback.
 */
#include "leaderboard/profile/profile_picture.h"

#include "platform/log.h"

namespace tessary::leaderboard {

void ProfilePictureContainerExposer::SetImage(const std::string& avatarId) const {
    if (assets->HasPicture("avatars/" + avatarId)) return Show(avatarId);
    Log::Exception("There is no avatar \"{}\"", avatarId);
    SetFallback();
}

void ProfilePictureContainerExposer::Show(const std::string& avatarId) const {
    // Set first, so that loaded never turns true over the previous id.
    Set("avatar", avatarId);
    Set("loaded", true);
}

}  // namespace tessary::leaderboard
