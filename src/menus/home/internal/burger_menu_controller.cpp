/*
 * Runs the side panel from its opening to the choice that closes it. The exposer owns the panel's
 * nodes and turns taps into actions, while the state controller leads it through Opening, Open,
 * Closing and Closed in one coroutine. Actions that leave the panel open are handled in a loop;
 * the others end the loop and become the answer to the caller. Meanwhile the achievements popup is
 * prepared in the background, and it is let go again if the player chooses something else.
 */
#include "ads/ad_streams.h"
#include "framework/core/controller.h"
#include "menus/home/internal/burger_menu.h"
#include "menus/links/links.h"
#include "menus/menus_installer.h"
#include "menus/navigation/back_key.h"
#include "menus/rating/rate_application.h"
#include "meta/achievements/achievements_ahead.h"
#include "meta/achievements/achievements_waiting.h"
#include "platform/engine/handles.h"
#include "platform/engine/scene_component.h"
#include "platform/finally.h"
#include "platform/tasks/waits.h"
#include "ui/buttons/button.h"

namespace tessary::menus {
namespace {

enum class BurgerMenuState { Closed, Closing, Opening, Open };

/// The panel and its entries.
class BurgerMenuExposer final : public SceneComponent {
public:
    // Taps count only in Open, so none gets through during a slide. Closed also puts the openness
    // back to 0, which matters when a slide was cancelled halfway.
    void Show(BurgerMenuState state) const {
        SetActive(state != BurgerMenuState::Closed);
        mainCanvasGroup.SetInteractable(state == BurgerMenuState::Open);
        if (state == BurgerMenuState::Closed) Set("openness", 0);
    }

    // Openness runs from 0, shut, to 1, fully open.
    Task<> SlideTo(double openness, double seconds, CancellationToken token) const {
        return NumberTo("openness", openness, seconds).SetEase(Ease::OutSine).Await(token);
    }

    void ShowConsentButton(bool shown) const { changeConsentButton->SetActive(shown); }

    Observable<BurgerMenuActionType> OnAction() const {
        using enum BurgerMenuActionType;
        return Merge(closeButton->OnClickAsObservable().To(Close),
                     grayBackgroundButton->OnClickAsObservable().To(Close),
                     achievementsButton->OnClickAsObservable().To(Achievements),
                     themesButton->OnClickAsObservable().To(Themes), optionsButton->OnClickAsObservable().To(Options),
                     inviteFriendsButton->OnClickAsObservable().To(Share), helpButton->OnClickAsObservable().To(Help),
                     contactButton->OnClickAsObservable().To(Contact), rateButton->OnClickAsObservable().To(Review));
    }

private:
    Group mainCanvasGroup = *this;

    Inject<ui::IButton> closeButton{"BurgerMenu/CloseButton"};
    Inject<ui::IButton> grayBackgroundButton{"BurgerMenu/GrayBackgroundButton"};
    Inject<ui::IButton> achievementsButton{"BurgerMenu/AchievementButton"};
    Inject<ui::IButton> themesButton{"BurgerMenu/ThemeButton"};
    Inject<ui::IButton> optionsButton{"BurgerMenu/OptionsButton"};
    Inject<ui::IButton> inviteFriendsButton{"BurgerMenu/InviteFriends"};
    Inject<ui::IButton> helpButton{"BurgerMenu/HelpButton"};
    Inject<ui::IButton> contactButton{"BurgerMenu/ContactUsButton"};
    Inject<ui::IButton> rateButton{"BurgerMenu/RateTheGame"};
    Inject<Node> changeConsentButton{"BurgerMenu/ChangeConsentButton"};
};

class BurgerMenuStateController final : public AbstractController,
                                        public IBurgerMenuStateController,
                                        public Emits<WantToRateApplicationFromBurgerMenu> {
    static constexpr double OpeningAnimationDuration = 0.3;
    static constexpr double ClosingAnimationDuration = 0.3;

    // Shuts the panel at the start, whatever state the scene was laid out in.
    void InitializeController() override { Reset(); }
    void Reset() const { exposer->Show(BurgerMenuState::Closed); }

    Task<BurgerMenuActionType> BurgerMenuTask(CancellationToken token) override {
        // Declared before `reset`, which refers to it, so that it is still alive when the cleanup
        // runs.
        bool toAchievements = false;
        // Runs on each way out, also when the token cancels a slide or the wait, so the panel does
        // not stay half open. The prepared popup is kept only if Achievements was chosen; a
        // cancellation before the choice leaves the flag false and lets the popup go.
        const Finally reset([this, &toAchievements] {
            Reset();
            if (!toAchievements) achievementsAhead->LetGoAhead();
        });
        // Asked at each opening, before the panel becomes visible.
        exposer->ShowConsentButton(consent->IsConsentFormApplicable());
        exposer->Show(BurgerMenuState::Opening);
        co_await exposer->SlideTo(1, OpeningAnimationDuration, token);

        exposer->Show(BurgerMenuState::Open);
        // A source of its own lets a choice call off the preparation. If the player taps before
        // the delayed frame has come, the popup is not made during the closing slide.
        CancellationTokenSource ahead(token);
        // Not awaited, so that the entries react at once.
        MakeAchievementsAhead(ahead.Token()).Forget();
        const BurgerMenuActionType action = co_await LifeHandler(token);
        ahead.Cancel();
        toAchievements = action == BurgerMenuActionType::Achievements;

        // Leaves Open before the slide starts, so a second tap cannot pick another entry on the
        // way out.
        exposer->Show(BurgerMenuState::Closing);
        co_await exposer->SlideTo(0, ClosingAnimationDuration, token);
        co_return action;
    }

    /// The achievements popup is too heavy to make in the frame of a tap, so it is made while the panel stands
    /// still, once the frame that ends its slide is drawn.
    Task<> MakeAchievementsAhead(CancellationToken token) {
        co_await tessary::DelayFrames(1, token);
        achievementsAhead->MakeAhead();
    }

    // Returns for Close, Achievements, Themes and Options only. If the player taps Share and then
    // Themes, the first round starts the sharing and the second returns Themes.
    Task<BurgerMenuActionType> LifeHandler(CancellationToken token) {
        using enum BurgerMenuActionType;
        for (;;) {
            // Each round subscribes anew and takes a single event. The back key counts as Close,
            // and it is listened to here only while the panel waits for a choice.
            switch (const auto action = co_await Merge(backKey->To(Close), exposer->OnAction()).FirstAsync(token)) {
                // The `break` leaves the switch, not the loop. The work is started without being
                // awaited, so the panel goes on reacting, and a failure goes to the log.
                case Share: sharing->ShareGame().LogIfException(); break;
                case Help: faq->OpenFAQ().LogIfException(); break;
                case Contact: contact->SendContactEmail().LogIfException(); break;
                case Review: Emit(WantToRateApplicationFromBurgerMenu{}); break;
                default: co_return action;
            }
        }
    }

    Inject<BurgerMenuExposer> exposer{"BurgerMenu/Canvas"};
    Inject<INativeSharingController> sharing;
    Inject<IFAQController> faq;
    Inject<IContactUsController> contact;
    Inject<IWantToBackStream> backKey;
    Inject<ads::IAdConsent> consent;
    Inject<meta::IAchievementsPopupAhead> achievementsAhead;
};

/// Marks the way to an achievement that waits to be collected.
class BurgerMenuPictoController final : public AbstractController {
    void InitializeController() override {
        achievementsWaiting
            ->Subscribe([this](int count) {
                // One badge sits on the button that opens the panel, the other on the entry
                // inside, so the player is led on after opening it. Both disappear when the count
                // is back at 0.
                buttonBadge->SetActive(count > 0);
                entryBadge->SetActive(count > 0);
            })
            .AddTo(Disposable);
    }

    Inject<meta::IAchievementsWaitingToBeCollectedStream> achievementsWaiting;
    Inject<Node> buttonBadge{"SplashMenu/BurgerMenuButton/Picto"};
    Inject<Node> entryBadge{"BurgerMenu/AchievementPicto"};
};

}  // namespace

// The panel is reached through its interface, while the badge controller needs none, as it only
// reacts to its stream.
void BurgerMenuInstaller::InstallBindings(Container& container) const {
    BindController<BurgerMenuStateController, IBurgerMenuStateController>(container);
    BindController<BurgerMenuPictoController>(container);
}

}  // namespace tessary::menus
