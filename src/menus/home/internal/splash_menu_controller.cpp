#include "menus/home/internal/splash_menu_controller.h"

#include <stdexcept>

#include "platform/enum_name.h"

namespace tessary::menus {
namespace {

constexpr MenuType Home = MenuType::SplashMenu;
constexpr double FadeOutSeconds = 0.2;
constexpr double SettleSeconds = 0.1;

bool ShouldHideBehindPopup(const MenuState& menu, const PopupState& popup) {
    return menu.IsOpen(Home) && !popup.IsClosed() && popup.CustomInfo != PopupType::ApplicationQuit;
}

}  // namespace

void SplashMenuController::InitializeController() {
    const auto& states = menus->CurrentMenuState();
    states.Select([](const MenuState& state) { return state.IsVisible(Home); })
        .DistinctUntilChanged()
        .WhereFalse()
        .Subscribe([this] { Reset(); })
        .AddTo(Disposable);
    states.Where([](const MenuState& state) { return state.IsOpening(Home); })
        .Subscribe([this](const MenuState& state) {
            Visit(state.Previous == MenuType::LoadingMenu, visit.Renew(Token())).Forget();
        })
        .AddTo(Disposable);
    states.CombineLatest(popups->CurrentPopupState(), &ShouldHideBehindPopup)
        .Subscribe([this](bool hide) { HideBehindPopup(hide); })
        .AddTo(Disposable);

    const auto visibleProgress = [](const levels::UserSaveDataPtr& save, const MenuState& state) {
        return state.IsVisible(Home) ? std::optional(save->MaxLevelIndexCompleted()) : std::nullopt;
    };
    saves->SkipUntil(*loadingCompleted)
        .CombineLatest(states, visibleProgress)
        .Subscribe([this](std::optional<int> levelsCompleted) {
            if (!levelsCompleted) return;
            for (IHomeFeature* feature : features) feature->ShowProgress(*levelsCompleted);
        })
        .AddTo(Disposable);
}

void SplashMenuController::Reset() {
    visit.Cancel();
    popupAnimation.Cancel();
    hiddenBehindPopup = false;
    content->SetAlpha(0);
}

Task<> SplashMenuController::Visit(bool fromLoadingMenu, CancellationToken token) {
    co_await NextFrame(token);
    co_await Enter(fromLoadingMenu, token);
    NextMenu next = co_await TakeFirstSteps(token);
    // Only the end of the visit ends this loop, so a request that opens nothing leaves the menu working.
    for (;;) {
        if (next) Leave(*next);
        co_await menus->CurrentMenuState()
            .Where([](const MenuState& state) { return state.IsOpen(Home); })
            .FirstAsync(token);
        next = co_await HandleNextAction(token);
    }
}

Task<> SplashMenuController::Enter(bool fromLoadingMenu, CancellationToken token) {
    for (IHomeFeature* feature : features) feature->BeginVisit(token);
    co_await popups->WaitForAllPopupsClosed(token);
    for (IHomeFeature* feature : features) co_await feature->BeforeEntering(fromLoadingMenu, token);

    co_await (fromLoadingMenu ? appearFromLoading : appear)->PlayAsync(token, TimelineTaskCancelBehavior::Stop);
    co_await tessary::Delay(SettleSeconds, token);
    co_await menus->CurrentMenuState()
        .Where([](const MenuState& state) { return state.IsOpen(Home); })
        .FirstAsync(token);
}

Task<NextMenu> SplashMenuController::TakeFirstSteps(CancellationToken token) {
    for (IHomeFeature* feature : features) {
        co_await WaitWhileAnimating(token);
        if (const NextMenu next = co_await feature->FirstStep(token)) co_return next;
    }
    co_return std::nullopt;
}

Task<NextMenu> SplashMenuController::HandleNextAction(CancellationToken token) {
    CancellationTokenSource race(token);
    std::vector<Task<>> waits;
    for (IHomeFeature* feature : features) waits.push_back(feature->WaitForAction(race.Token()));
    const int winner = co_await WhenAny(std::move(waits));
    race.Cancel();

    co_await WaitWhileAnimating(token);
    co_return co_await features.begin()[winner]->HandleAction(token);
}

void SplashMenuController::Leave(MenuType nextMenu) {
    switch (nextMenu) {
        case MenuType::OptionMenu: return Emit(WantToDisplayOptionsMenuFromSplashMenu{});
        case MenuType::InGameMenu: return Emit(WantToPlayClassicFromSplashMenu{});
        case MenuType::ThemeMenu: return Emit(WantToDisplayThemeMenuFromSplashMenu{});
        case MenuType::DailyPuzzleMenu: return Emit(WantToDisplayDailyPuzzleListMenuFromSplashMenu{});
        case MenuType::LeaderboardMenu: return Emit(WantToShowLeaderboardMenuFromSplashMenu{});
        case MenuType::ProfileMenu: return Emit(WantToDisplayProfileMenuFromSplashMenu{});
        default: throw std::out_of_range("The home menu does not lead to " + EnumName(nextMenu));
    }
}

void SplashMenuController::HideBehindPopup(bool hide) {
    if (std::exchange(hiddenBehindPopup, hide) == hide) return;
    const CancellationToken token = popupAnimation.Renew(Token());
    if (hide) {
        appear->Stop();
        appearFromLoading->Stop();
        popupAnimationTask = content->FadeTo(0, FadeOutSeconds).Await(token);
    } else if (menus->CurrentMenuState().Value().IsOpen(Home)) {
        popupAnimationTask = appear->PlayAsync(token, TimelineTaskCancelBehavior::Stop);
    }
}

Task<> SplashMenuController::WaitWhileAnimating(CancellationToken token) const {
    while (!popupAnimationTask.IsCompleted()) co_await NextFrame(token);
}

}  // namespace tessary::menus
