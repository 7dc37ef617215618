#include "menus/home/internal/burger_menu_controller.h"

#include "platform/finally.h"

namespace tessary::menus {
namespace {

constexpr double SlideSeconds = 0.3;

}  // namespace

void BurgerMenuController::InitializeController() {
    Reset();
    achievementsWaiting
        ->Subscribe([this](int count) {
            badge->SetActive(count > 0);
            panel->Set("achievementsWaiting", count > 0);
        })
        .AddTo(Disposable);
}

Task<NextMenu> BurgerMenuController::HandleAction(CancellationToken token) {
    switch (co_await BurgerMenuTask(token)) {
        case Choice::Themes: co_return MenuType::ThemeMenu;
        case Choice::Options: co_return MenuType::OptionMenu;
        case Choice::Achievements:
            Emit(WantToShowAchievementsPopupFromSplashMenu{});
            co_await popups->WaitForAllPopupsClosed(token);
            break;
        case Choice::Close: break;
    }
    co_return std::nullopt;
}

Task<BurgerMenuController::Choice> BurgerMenuController::BurgerMenuTask(CancellationToken token) {
    const Finally reset([this] { Reset(); });
    consentButton->SetActive(consent->IsConsentFormApplicable());
    panel->SetActive(true);
    co_await SlideTo(1, token);

    panel->SetInteractable(true);
    const Choice choice = co_await WaitForChoice(token);
    panel->SetInteractable(false);

    co_await SlideTo(0, token);
    co_return choice;
}

Task<BurgerMenuController::Choice> BurgerMenuController::WaitForChoice(CancellationToken token) {
    // These four leave the panel open.
    DisposableBag entries;
    inviteFriendsButton->OnClickAsObservable()
        .Subscribe([this] { links->ShareGame().LogIfException(); })
        .AddTo(entries);
    helpButton->OnClickAsObservable().Subscribe([this] { links->OpenFAQ().LogIfException(); }).AddTo(entries);
    contactButton->OnClickAsObservable()
        .Subscribe([this] { links->SendContactEmail().LogIfException(); })
        .AddTo(entries);
    rateButton->OnClickAsObservable().Subscribe([this] { Emit(WantToRateApplicationFromBurgerMenu{}); }).AddTo(entries);

    const auto close = Merge(closeButton->OnClickAsObservable(), grayBackgroundButton->OnClickAsObservable(), *backKey);
    co_return co_await Merge(close.To(Choice::Close),
                             achievementsButton->OnClickAsObservable().To(Choice::Achievements),
                             themesButton->OnClickAsObservable().To(Choice::Themes),
                             optionsButton->OnClickAsObservable().To(Choice::Options))
        .FirstAsync(token);
}

Task<> BurgerMenuController::SlideTo(double openness, CancellationToken token) const {
    return panel->NumberTo("openness", openness, SlideSeconds).SetEase(Ease::OutSine).Await(token);
}

void BurgerMenuController::Reset() const {
    panel->SetActive(false);
    panel->SetInteractable(false);
    panel->Set("openness", 0);
}

}  // namespace tessary::menus
