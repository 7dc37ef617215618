/*
 * Builds the main scene's container by running the installers of the features, one group after
 * another. The engine reaches it through the MainScene entry of DescribeGame, which installs
 * MainSceneInstaller, and InstallBindings then calls the four helpers. They share nothing but the
 * container, yet the sequence of calls is part of the behaviour, as controllers start listening in
 * it. Moving an installer, within a helper or between two, therefore changes when its controllers
 * subscribe, even though the set of bindings stays the same.
 */
#include "ads/ads_installers.h"
#include "ads/desktop/desktop_ad_sdk.h"
#include "analytics/analytics_installers.h"
#include "app/button_stand_in.h"
#include "app/game.h"
#include "backend/web/web_services.h"
#include "daily/daily_installers.h"
#include "debug/debug_installer.h"
#include "economy/economy_installer.h"
#include "endgame/endgame_installer.h"
#include "framework/framework_installers.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "ingame/in_game_installer.h"
#include "ingame/rewards/in_game_rewards.h"
#include "leaderboard/cross-promo/cross_promo_installer.h"
#include "leaderboard/leaderboard_installer.h"
#include "leaderboard/profile/profile.h"
#include "levels/ab-tests/ab_tests.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/config/config_assets.h"
#include "levels/config/config_values.h"
#include "levels/gallery/gallery_installers.h"
#include "levels/presentation/presentation_configuration.h"
#include "levels/unlocks/unlockable_content.h"
#include "levels/user/user_save_data.h"
#include "menus/menus_installer.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/collections/collection.h"
#include "meta/iq/lexical_iq.h"
#include "meta/missions/missions_installer.h"
#include "meta/quiz/quiz_flow.h"
#include "meta/themes/themes.h"
#include "ui/ui_installer.h"

namespace tessary::app {
namespace {

/// The kit, the SDKs, configuration, the player's data and the way from menu to menu.
void InstallServices(Container& container) {
    // Needed although the loading scene installs the kit too, since only the bindings of
    // InstallApp outlive a change of scene.
    container.Install<ui::UiKitInstaller>();
    // Without this, a controller that takes a button of a screen not yet made would have nothing
    // to subscribe to.
    BindButtonStandIn(container);
    container.Install<levels::PresentationConfigurationInstaller>();
    container.Install<levels::GlobalConfigAssetInstaller>();

    container.Install<framework::NotificationsInstaller>();
    container.Install<menus::ContactUsInstaller>();
    container.Install<framework::AppUpdateInstaller>();

    container.Install<ads::OrvanePackageAdsInstaller>();
    container.Install<leaderboard::CrossPromoInstaller>();
    container.Install<analytics::AdjustInstaller>();
    container.Install<analytics::AdjustCustomEventTaggingInstaller>();
    // This is the scene's share of the ads. The SDK and the project-wide part are bound in
    // InstallApp and stay when the scene changes.
    container.Install<ads::AdInstaller>();
    container.Install<ads::DesktopAdScreenInstaller>();
    container.Install<analytics::FirebaseTagInstaller>();

    // Precedes ConfigInstaller and UserInstaller, so the controllers of the default configuration
    // are initialized before theirs.
    container.Install<levels::DefaultConfigInstaller>();
    container.Install<analytics::FirebaseCrashlyticsInstaller>();
    container.Install<menus::TessaryTransitionInstaller>();
    container.Install<framework::PluginInitializationOrderInstaller>();
    container.Install<levels::ConfigInstaller>();
    container.Install<levels::UserInstaller>();
    // Keeps the stream resolvable: whoever asks for it gets one that stays quiet, instead of a
    // missing binding.
    container.BindSubject<levels::IAdditionalSaveDataStream>().InterfacesOnly();  // No feature adds to the save.
    container.Install<menus::UserPreferencesInstaller>();
    container.Install<menus::TransitionInstaller>();
    container.Install<levels::GameConfigurationInstaller>();

    container.Install<framework::CommonInstaller>();
    container.Install<backend::WebServicesInstaller>();
    container.Install<framework::VibrationInstaller>();
    container.Install<levels::UnlockableContentInstaller>();
}

/// The popups, the menus around a level, and what they count and pay.
void InstallMainRoad(Container& container) {
    // Everything in this group initializes after the configuration and the player's data, which
    // InstallServices has already installed.
    container.Install<menus::QuillonPopupInstaller>();
    container.Install<menus::NativeSharingInstaller>();
    container.Install<menus::RateApplicationInstaller>();
    container.Install<menus::ApplicationVersionInstaller>();

    // Missions, achievements and the daily puzzle subscribe ahead of the menus installed below
    // them.
    container.Install<meta::MissionsV2Installer>();
    container.Install<meta::AchievementsInstaller>();
    container.Install<daily::DailyPuzzleInstaller>();

    container.Install<levels::LevelMenuInstaller>();
    container.Install<menus::ShopMenuInstaller>();
    container.Install<framework::LoadingMenuInstaller>();
    container.Install<menus::SplashMenuInstaller>();
    container.Install<endgame::EndGameMenuInstaller>();
    container.Install<daily::DailyPuzzleChoiceMenuInstaller>();

    // The rewards and currencies follow the menus, so their controllers begin listening after
    // those of the end-of-level menu and the shop.
    container.Install<endgame::EndGameRewardInstaller>();
    container.Install<economy::CurrenciesGameInstaller>();
    container.Install<daily::GameDailyRewardInstaller>();
    container.Install<daily::GamePremiumDailyRewardInstaller>();
    container.Install<economy::GameRewardableInstaller>();
    container.Install<framework::GameNotificationsInstaller>();
}

/// A level, and all that it needs to be seen, heard and read.
void InstallLevel(Container& container) {
    // Comes ahead of InGameInstallerV2, so whatever the dictionary initializes is started before
    // the controllers of the level.
    container.Install<gameplay_model::WordsDictionaryInstaller>();
    // Installed whatever the settings say: nothing here looks at IsProduction.
    container.Install<debug::TessaryDebugConsoleInstaller>();
    container.Install<analytics::TessaryCustomTagInstaller>();
    container.Install<framework::QuillonAudioInstaller>();
    container.Install<framework::CommonApplicationInstaller>();

    // Themes and the foreground likewise start before the level that is shown with them.
    container.Install<meta::ThemesInstaller>();
    container.Install<ui::ForegroundInstaller>();
    container.Install<ingame::InGameInstallerV2>();
    container.Install<ingame::InGameRewardsPopupInstaller>();
    container.Install<ads::AdOffersInstaller>();
    container.Install<economy::DiscountStatusInstaller>();

    // Initializes well after ConfigInstaller and after the level's own controllers, so nothing
    // installed earlier can count on it having started.
    container.Install<levels::TessaryABTestInstaller>();
    container.Install<framework::TessaryLocalizationInstaller>();
    // After the game's own, whose answer to a change of language must win.
    container.Install<framework::LocalizationInstaller>();
}

// The menus reached from the side, with their features. As the last group, they initialize after
// all the others, localization included, so a signal sent while an earlier group initializes comes
// before they have subscribed.
void InstallSideMenus(Container& container) {
    // The quiz menu goes in before the quiz, so it is already listening when the quiz's
    // controllers initialize.
    container.Install<meta::QuizMenuInstaller>();
    container.Install<meta::QuizInstaller>();
    container.Install<menus::LanguagePanelMenuInstaller>();
    container.Install<meta::LexicalIQInstaller>();
    container.Install<menus::MenusGrayBackgroundInstaller>();
    container.Install<menus::OptionsMenuInstaller>();
    container.Install<endgame::TreasureChestInstaller>();
    container.Install<menus::WebPrivacyPolicyInstaller>();
    container.Install<economy::AnimationRewardsInstaller>();
    container.Install<menus::FAQInstaller>();
    container.Install<meta::CollectionInstaller>();
    container.Install<menus::BurgerMenuInstaller>();
    container.Install<leaderboard::LeaderboardGameServicesInstaller>();
    container.Install<leaderboard::ProfileMenuInstaller>();
}

}  // namespace

// Controllers initialize, and so subscribe, in this order.
void MainSceneInstaller::InstallBindings(Container& container) const {
    // A new installer belongs in the group whose controllers may start at the same point, not
    // merely in the one with a similar subject.
    InstallServices(container);
    InstallMainRoad(container);
    InstallLevel(container);
    InstallSideMenus(container);
}

}  // namespace tessary::app
