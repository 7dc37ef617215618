/*
 * Waits for the video button to become visible, then shows a tutorial box about it once. Each
 * display status renews the attempt token, and Visible starts TryToShow, which waits until an
 * action is allowed, checks the stored flag and opens the box. While the box is open,
 * isDisplayingTutorial is set, and both IsDisplayingTutorial and the activity accessor report it
 * to other code.
 */
#include "ads/offers/ad_offers.h"
#include "ads/offers/internal/installers.h"
#include "ads/offers/internal/video_deals.h"
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "ingame/flow/in_game_signals.h"
#include "platform/finally.h"
#include "platform/storage/preference_store.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::ads {
namespace {

constexpr const char* ShownKey = "InGame_RewardedAd_Tutorial_Shown";

/// Explains the video button the first time it appears, as soon as the level can be interrupted.
class InGameRewardedAdTutorialController final : public AbstractController,
                                                 public IInGameRewardedAdTutorialController,
                                                 public gameplay_model::IActivityAccessorProvider {
public:
    bool IsDisplayingTutorial() const override { return isDisplayingTutorial; }
    void SetTutorialShown(bool shown) override { PrefsHelper::SetAndSaveBool(ShownKey, shown); }

    // Neither idle nor interactable while the box is open; the values are those at the time of the
    // call.
    gameplay_model::ActivityAccessor Create() const override {
        return {.Idle = !isDisplayingTutorial, .Interactable = !isDisplayingTutorial};
    }

private:
    void InitializeController() override {
        displayStatus
            ->Subscribe([this](const InGameRewardedAdDisplayStatus& display) {
                // Renewed for every status, not just Visible, so a button that starts to leave
                // cancels a pending wait or an open box.
                const CancellationToken token = attempt.Renew(Token());
                if (display.Status == InGameRewardedAdDisplayState::Visible) TryToShow(token).Forget();
            })
            .AddTo(Disposable);
    }

    Task<> TryToShow(CancellationToken token) {
        co_await WaitUntil([this] { return actions->IsActionAllowed(); }, token);
        // Read after the wait, so a flag stored meanwhile still prevents the box.
        if (PreferenceStore::GetBool(ShownKey)) co_return;

        isDisplayingTutorial = true;
        // Runs on cancellation as well as on a normal end, so a box cut short counts as shown and
        // isDisplayingTutorial is cleared.
        const Finally countAsShown([this] {
            isDisplayingTutorial = false;
            SetTutorialShown(true);
        });
        const std::string text =
            localization->Get("InGame_RewardedAd_Tutorial", "Gagnez {0} pièces pour chaque vidéo que vous regardez !",
                              localization->GetNumberStringFormat(coins.Amount()));
        co_await tutorials->ShowTutorialWithGotItButton(text, tutorials->MessageBox().BottomContext(), token,
                                                        {.Target = *area, .WithBorder = true});
    }

    bool isDisplayingTutorial = false;
    CancellationTokenSource attempt;
    CoinsForVideo coins;

    Inject<Node> area{"InGame/Bonus/Ads/TransformAndContext"};
    Inject<IObservable<InGameRewardedAdDisplayStatus>> displayStatus;
    Inject<ingame::IInGameAsyncActionAllowedService> actions;
    Inject<ui::TutorialService> tutorials;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace

void BindInGameVideoTutorial(Container& container) {
    BindController<InGameRewardedAdTutorialController, IInGameRewardedAdTutorialController,
                   gameplay_model::IActivityAccessorProvider>(container);
}

}  // namespace tessary::ads
