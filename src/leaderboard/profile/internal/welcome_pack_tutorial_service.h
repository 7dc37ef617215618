/*
 * Declares the service behind the name tutorial, seen by the menu as a flow to await and by the
 * debug console as a flag to set. Both interfaces work on the same stored flag.
 */
#pragma once

#include "economy/reveal/animation_rewards.h"
#include "leaderboard/profile/profile.h"
#include "levels/config/config_values.h"
#include "menus/popups/popup_state.h"
#include "meta/collections/avatars.h"

namespace tessary::leaderboard {

class ProfileSetNameThenWelcomePackTutorialService final : public IProfileSetNameThenWelcomePackTutorialService,
                                                           public IDebugConsoleProfileTutorialService,
                                                           public Emits<menus::WantToShowPopup> {
public:
    Task<Result<Exception>> ShowSetNamePopupThenReward(CancellationToken token) override;
    bool TutorialAlreadyShown() const override;
    void SetTutorialAlreadyShown() override { SetTutorialShown(true); }
    // False makes the tutorial count as not shown, so it can be run again.
    void SetTutorialShown(bool value) override;

private:
    // Declined is kept apart from Failed because the caller is told of a failure but not of a
    // refusal by the player.
    enum class NameAnswer { Saved, Declined, Failed };
    Task<NameAnswer> ShowNamePopupsThenWelcomePack(CancellationToken token);
    Task<> GiveWelcomePack(CancellationToken token);

    Inject<menus::IPopupController> popupController;
    Inject<meta::AvatarFragmentDrawService> fragmentDrawService;
    Inject<economy::IAnimationRewardsController> animationRewardsController;
    Inject<levels::IConfigValuesService> configValuesService;
};

}  // namespace tessary::leaderboard
