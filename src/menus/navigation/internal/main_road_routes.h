/*
 * Declares the controller that decides the next stop on the main road. Incoming signals and the
 * player's progress are its inputs, and requests for menus and levels its output. It remembers
 * just two things between signals, both kept up to date by subscriptions.
 */
#pragma once

#include "framework/localization/languages.h"
#include "framework/startup/startup_signals.h"
#include "ingame/flow/end_of_level.h"
#include "ingame/flow/in_game_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_values.h"
#include "levels/user/user_account.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_requests.h"

namespace tessary::menus {

/// Where the player goes after loading, from the play button, out of a level and on from its end.
class MainRoadRoutes final : public AbstractController, public Emits<WantToDisplayMenu, WantToPlayLevel> {
    void InitializeController() override;
    void LeaveLoading();
    void LeaveLevel(const levels::LevelPtr& level);
    // May answer later than it is called, if a menu transition is still running.
    void ShowEndOfLevel(const levels::LevelPtr& level);
    void LeaveEndOfLevel(const ingame::WantToHideEndGameMenu& request);
    /// The level after the last completed one, else the first.
    levels::LevelPtr GetLevelConfig() const;

    // Once set it stays set, and it keeps LeaveLoading from sending the player anywhere.
    bool deviceLanguageMissing = false;
    // Empty until a completed level is reported, which makes GetLevelConfig fall back to the
    // first.
    Optional<levels::LevelPtr> lastCompletedLevel;

    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<framework::DeviceLanguageNotAvailableSignal>> deviceLanguageNotAvailable;
    Inject<IObservable<WantToPlayClassicFromSplashMenu>> playClassic;
    Inject<IObservable<ingame::WantToBackFromInGameMenu>> backFromLevel;
    Inject<levels::IEndGameTriggerStream> levelEnded;
    Inject<IObservable<ingame::WantToHideEndGameMenu>> hideEndOfLevel;
    Inject<levels::IUserLastCompletedLevelStream> lastCompletedLevels;
    Inject<levels::IGameConfigurationReactiveProperty> catalogue;
    Inject<levels::IConfigValuesService> config;
    Inject<levels::IUserAccountAndPreferencesController> preferences;
    // Read to learn whether the menus are at rest. Changes are asked for through the emitted
    // requests.
    Inject<ICurrentMenuStateController> menus;
};

}  // namespace tessary::menus
