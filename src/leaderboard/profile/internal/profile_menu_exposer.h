#pragma once

#include "leaderboard/profile/internal/name_field.h"
#include "leaderboard/profile/profile_picture.h"
#include "ui/buttons/button.h"

namespace tessary::leaderboard {

/// The card with the player's picture and name.
struct ProfileUserContainerExposer {
    Inject<ProfilePictureContainerExposer> PictureContainer{"ProfileMenu/Picture"};
    Inject<ui::IButton> EditUserNameButton{"ProfileMenu/EditNameButton"};
    Inject<NameField> UserNameTextInput{"ProfileMenu/Name"};
};

/// The controls of the QML `ProfileMenu`, as a member of its controller.
struct ProfileMenuExposer {
    ProfileUserContainerExposer UserContainer;
    Inject<ui::IButton> BackButton{"ProfileMenu/BackButton"};
};

}  // namespace tessary::leaderboard
