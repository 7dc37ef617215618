/*
 * Translates what happens along the main road into requests for a menu or a level. It does not
 * change the menu state itself: the requests are emitted, mostly with the config key of the
 * interstitial to try on the way. As a request made during a transition is dropped, the end of a
 * level waits for the menus to come to rest.
 */
#include "menus/navigation/internal/main_road_routes.h"

namespace tessary::menus {

namespace Keys = levels::DefaultConfigKeys;

void MainRoadRoutes::InitializeController() {
    lastCompletedLevels->Subscribe([this](const Optional<levels::LevelPtr>& level) { lastCompletedLevel = level; })
        .AddTo(Disposable);
    // Noted here and read in LeaveLoading, so the signal has to arrive before that runs.
    deviceLanguageNotAvailable->Subscribe([this] { deviceLanguageMissing = true; }).AddTo(Disposable);
    // A frame later, so that everything that starts with the end of loading is ready for the first menu.
    loadingCompleted->First().ObserveOnMainThread().Subscribe([this] { LeaveLoading(); }).AddTo(Disposable);

    playClassic
        ->Subscribe([this] { Emit(WantToPlayLevel{GetLevelConfig(), Keys::AdInterstitialSplashToInGameEnabled}); })
        .AddTo(Disposable);
    backFromLevel
        ->Subscribe([this](const ingame::WantToBackFromInGameMenu& request) { LeaveLevel(request.LevelConfiguration); })
        .AddTo(Disposable);
    levelEnded->Subscribe([this](const levels::LevelPtr& level) { ShowEndOfLevel(level); }).AddTo(Disposable);
    hideEndOfLevel->Subscribe([this](const ingame::WantToHideEndGameMenu& request) { LeaveEndOfLevel(request); })
        .AddTo(Disposable);
}

void MainRoadRoutes::LeaveLoading() {
    if (deviceLanguageMissing) return;  // The language panel opens itself.

    // Compares with 1 and not 0, which relies on the count already including the loading that has
    // just ended.
    const bool firstLaunch = preferences->TotalLoadingCompleted().Value().Count == 1;
    if (firstLaunch && config->GetBoolValue(Keys::EnterInGameAtFirstGameLaunch)) {
        Emit(WantToPlayLevel{GetLevelConfig(), Keys::AdInterstitialLoadingToSplashEnabled});
    } else {
        Emit(WantToDisplayMenu{MenuType::SplashMenu, Keys::AdInterstitialLoadingToSplashEnabled});
    }
}

void MainRoadRoutes::LeaveLevel(const levels::LevelPtr& level) {
    // The calendar takes a daily puzzle back itself.
    if (level->LevelType() != levels::LevelType::Classic) return;
    Emit(WantToDisplayMenu{MenuType::SplashMenu, Keys::AdInterstitialInGameToSplashEnabled});
}

void MainRoadRoutes::ShowEndOfLevel(const levels::LevelPtr& level) {
    const bool daily = level->LevelType() == levels::LevelType::DailyPuzzle;
    // Daily puzzles have their own key, so their interstitial can be switched separately from that
    // of the classic levels.
    const WantToDisplayMenu request{MenuType::EndGameMenu, daily ? Keys::AdInterstitialInGameDailyGameToEndGameEnabled
                                                                 : Keys::AdInterstitialInGameToEndGameEnabled};
    const auto atRest = [](const MenuState& menu) { return menu.HasState(TransitionState::Done); };
    // At rest the request goes out at once. Otherwise the first Done triggers it, and
    // ObserveOnMainThread moves it out of the state's own notification.
    if (atRest(menus->CurrentMenuState().Value())) return Emit(request);
    // The shop may be opening or closing as the level ends; asked for now, the end would be dropped and leave a
    // finished level on screen.
    menus->CurrentMenuState()
        .Where(atRest)
        .First()
        .ObserveOnMainThread()
        .Subscribe([this, request] { Emit(request); })
        .AddTo(Disposable);
}

void MainRoadRoutes::LeaveEndOfLevel(const ingame::WantToHideEndGameMenu& request) {
    switch (request.NextMenu) {
        case MenuType::InGameMenu:
            // Without a next level nothing is emitted and the menu stays as it is.
            if (request.NextLevel)
                Emit(WantToPlayLevel{request.NextLevel, Keys::AdInterstitialEndGameToInGameNextEnabled});
            break;
        case MenuType::SplashMenu:
            Emit(WantToDisplayMenu{MenuType::SplashMenu, Keys::AdInterstitialEndGameToSplashEnabled});
            break;
        // Carries no key, so no interstitial is tried on the way to the shop.
        case MenuType::ShopMenu: Emit(WantToDisplayMenu{MenuType::ShopMenu}); break;
        default: break;  // The quiz and the calendar open themselves.
    }
}

levels::LevelPtr MainRoadRoutes::GetLevelConfig() const {
    // The catalogue is dereferenced unchecked, so it must be loaded before a level is asked for.
    const levels::IGameConfiguration& levels = *catalogue->Value();
    if (lastCompletedLevel) {
        // With level 12 completed last, this looks for the one after index 12. When there is none,
        // or nothing has been completed yet, the result is level 1.
        if (const auto next = levels.TryGetNextLevel((*lastCompletedLevel)->LevelIndex())) return *next;
    }
    return levels.GetLevelConfiguration(1);
}

}  // namespace tessary::menus
