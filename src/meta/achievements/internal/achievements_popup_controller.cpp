#include "meta/achievements/internal/achievements_popup_controller.h"

#include "platform/finally.h"

namespace tessary::meta {

void AchievementsPopupController::InitializeController() {
    PopupWithBackButtonAbstractController::InitializeController();

    popupStates
        ->Subscribe([this](const menus::PopupState& popup) {
            if (popup.IsOpening(myPopupType)) {
                open = true;
                madeAhead = false;
                ShowRows();
            }
            if (!popup.IsClosed(myPopupType)) return;
            open = false;
            list->Enabled.Set(false);
            achievements->SaveLastDisplayedSteps();
        })
        .AddTo(Disposable);
    collectTaps->Where([this] { return !busy; })
        .Subscribe([this](AchievementSingleElemExposer* medal) { WantToCollect(medal, Token()).Forget(); })
        .AddTo(Disposable);
}

void AchievementsPopupController::MakeAhead() {
    if (open || madeAhead) return;
    madeAhead = true;
    // The rows are most of the popup's cost; the canvas keeps the copy hidden until the popup opens.
    root->Make();
    list->MakeRowsAhead();
}

void AchievementsPopupController::LetGoAhead() {
    if (!std::exchange(madeAhead, false) || open) return;
    list->Enabled.Set(false);
    root->Unload();
}

void AchievementsPopupController::ShowRows() const {
    std::vector<AchievementList> rows = achievements->AchievementsByType();
    if (!lexicalIq->IsEligible())
        std::erase_if(rows,
                      [](const AchievementList& tiers) { return tiers.front().Type == AchievementType::LexicalIQ; });
    list->Show(std::move(rows));
}

Task<> AchievementsPopupController::WantToCollect(AchievementSingleElemExposer* medal, CancellationToken token) {
    SetBusy(true);
    const Finally release([this] { SetBusy(false); });

    const TessaryAchievement tier = medal->Achievement();
    // The player may leave for the shop as the coins land, and the popup is then let go with its medals.
    const CancellationTokenSource whileShown(token, medal->Token());
    achievements->Collect(tier);
    co_await reveals->WaitForRewardAnimation(
        {economy::AnimationSource::AchievementsPopup, economy::AnimationType::Coins, {tier.Reward}}, token);
    if (whileShown.IsCancellationRequested()) co_return;
    // A list that was still coasting may have given the medal to another tier.
    if (medal->Achievement() == tier) co_await medal->PlayCollectedAnimation(whileShown.Token());
}

void AchievementsPopupController::SetBusy(bool value) {
    busy = value;
    list->ManualDragEnabled.Set(!busy);
    clickInterceptor->SetActive(busy);
}

}  // namespace tessary::meta
