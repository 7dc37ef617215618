#pragma once

#include "economy/reveal/animation_rewards.h"
#include "leaderboard/profile/profile.h"
#include "leaderboard/profile/profile_picture.h"
#include "leaderboard/profile/user_info.h"
#include "menus/home/home_feature.h"

namespace tessary::leaderboard {

/// The picture and the badge of the home menu's profile button. Its lock, tap and tutorial are the home menu's.
class SplashMenuProfileButtonService final : public menus::IHomeFeature {
public:
    void BeginVisit(CancellationToken token) override { UpdatePictureAsync(token).Forget(); }
    void ShowProgress(int levelsCompleted) override;

private:
    Task<> UpdatePictureAsync(CancellationToken token);

    Inject<Node> imagePicto{"SplashMenu/ProfilePicto"};
    Inject<ProfilePictureContainerExposer> profilePicture{"SplashMenu/ProfilePicture"};
    Inject<IProfileSetNameThenWelcomePackTutorialService> profileNameTutorialService;
    Inject<ProfileUserInfoService> profileUserInfoService;
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<levels::IConfigValuesService> configValuesService;
};

/// The picture of that button's copy on the reward overlay.
class RewardProfilePictureProvider final : public economy::IRewardProfilePictureProvider {
public:
    Task<std::string> GetProfilePicture(CancellationToken token) override;

private:
    Inject<ProfileUserInfoService> profileUserInfoService;
};

}  // namespace tessary::leaderboard
