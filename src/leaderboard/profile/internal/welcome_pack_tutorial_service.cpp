/*
 * Leads the player through the name popup and then the welcome pack. The popup's closing reason
 * decides the way: a saved name goes on to the pack, a declined one ends quietly with the flag
 * untouched, and a failed one becomes an error. The stored flag that marks the tutorial as done is
 * written during the pack step, before the reward animation.
 */
#include "leaderboard/profile/internal/welcome_pack_tutorial_service.h"

#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::leaderboard {
namespace {

constexpr const char* ProfileShownKey = "profile_Name_tutorial_shown";

}  // namespace

bool ProfileSetNameThenWelcomePackTutorialService::TutorialAlreadyShown() const {
    return PreferenceStore::GetInt(ProfileShownKey) != 0;
}

void ProfileSetNameThenWelcomePackTutorialService::SetTutorialShown(bool value) {
    PrefsHelper::SetAndSaveInt(ProfileShownKey, value ? 1 : 0);
}

Task<Result<Exception>> ProfileSetNameThenWelcomePackTutorialService::ShowSetNamePopupThenReward(
    CancellationToken token) {
    switch (co_await ShowNamePopupsThenWelcomePack(token)) {
        case NameAnswer::Saved: break;
        // The player's choice: the tutorial stays to do, and he has nothing to be told.
        case NameAnswer::Declined: co_return Result<Exception>::Ok();
        case NameAnswer::Failed: co_return Result<Exception>::Err(Exception("Fail to set name"));
    }

    try {
        co_await GiveWelcomePack(token);
        co_return Result<Exception>::Ok();
    } catch (const OperationCanceled&) {
        // A cancelled visit is no failed reward, so it must not reach the handler below and turn
        // into an error to show.
        throw;
    } catch (const std::exception&) {
        co_return Result<Exception>::Err(Exception::Current());
    }
}

// Gives no pack itself: it shows the popup and translates its closing reason.
auto ProfileSetNameThenWelcomePackTutorialService::ShowNamePopupsThenWelcomePack(CancellationToken token)
    -> Task<NameAnswer> {
    using enum menus::PopupClosingReason;
    constexpr auto NamePopup = menus::PopupType::ProfileUserNameTutorial;
    Emit(menus::WantToShowPopup{NamePopup});
    switch (co_await popupController->WaitForAnswer(NamePopup, token)) {
        case Accept: co_return NameAnswer::Saved;
        case AcceptError:
        case DeclineError: co_return NameAnswer::Failed;
        // Back, which the name popup sends for the back key, ends up here.
        default: co_return NameAnswer::Declined;
    }
}

Task<> ProfileSetNameThenWelcomePackTutorialService::GiveWelcomePack(CancellationToken token) {
    using meta::AvatarCategoryTypeHelper::CommonCategoryFilter;
    // With nothing left to draw there is no pack to give. The tutorial still counts as done, or it
    // would come back on later visits, and the caller gets Ok.
    if (!fragmentDrawService->CanDraw(CommonCategoryFilter)) {
        Log::Exception("Try to show welcome pack when collection completed");
        co_return SetTutorialAlreadyShown();
    }

    const auto fragments = fragmentDrawService->SafeGetFragmentsAndIncrement(
        configValuesService->GetIntValue(levels::DefaultConfigKeys::ProfileWelcomePackCompleteAvatarCount),
        configValuesService->GetIntValue(levels::DefaultConfigKeys::ProfileWelcomePackAvatarPartCount),
        CommonCategoryFilter, meta::CollectionIncrementReason::ProfileWelcomePack);
    // Even after a failure, since part of the pack may have been granted.
    SetTutorialAlreadyShown();
    // Caught in ShowSetNamePopupThenReward, which hands it to the caller as an error.
    if (fragments.IsErr()) fragments.UnsafeGetErr().Rethrow();

    // The fragments are granted and the flag is set by now, so cancelling the animation neither
    // takes the pack back nor offers it again.
    co_await animationRewardsController->WaitForRewardAnimation(
        {.Source = economy::AnimationSource::Profile,
         .Type = economy::AnimationType::AvatarCommonMultiple,
         .AssetsAddress = meta::AvatarIdsOf(fragments.UnsafeUnwrap())},
        token);
}

}  // namespace tessary::leaderboard
