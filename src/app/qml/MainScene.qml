import QtQuick
import Letterfield

// From back to front: the landscape, the menus, the popups, the overlays.
Item {
    readonly property alias home: home

    anchors.fill: parent

    TextsFeed { }

    ThemeBackground { }
    MenusGrayBackground { }
    LoadingMenu { }
    SplashMenu { id: home }
    OptionsMenu { }
    LanguagePanelMenu { }
    InGameMenu { }
    MenuOnDemand { menu: "ShopMenu"; names: ["ShopMenu/"]; ShopMenu { } }
    MenuOnDemand { menu: "ThemeMenu"; names: ["Menu/Themes/"]; ThemesMenu { } }
    LeaderboardMenu { }
    MenuOnDemand { menu: "DailyPuzzleMenu"; names: ["DailyPuzzleMenu/"]; DailyPuzzleMenu { } }
    ProfileMenu { }
    CollectionMenu { }
    EndGameMenu { }
    QuizMenu { }

    PopupCanvas {
        OnDemand { names: ["InGame/BonusWordsPopup/", "InGame/BonusWordPopupOpenDirector/"]; BonusWordsPopup { } }
        OnDemand { names: ["Riddle/GameOver/"]; RiddleGameOverPopup { } }
        OnDemand { names: ["Riddle/SkipPopup/"]; RiddleSkipPopup { } }
        OnDemand { names: ["ThemeUnlockPopup/"]; ThemeUnlockPopup { } }
        LeaderboardResultPopup { }
        OnDemand {
            names: ["LeaderboardNoSeasonPopUp/"]
            LeaderboardNoticePopup { objectName: "LeaderboardNoSeasonPopUp"; texts: "Leaderboard_No_Season_Popup"; icon: "mascot-thinking" }
        }
        OnDemand {
            names: ["LeaderboardNewPeriodPopUp/"]
            LeaderboardNoticePopup { objectName: "LeaderboardNewPeriodPopUp"; texts: "Leaderboard_New_Period_Popup"; icon: "trophy" }
        }
        OnDemand { names: ["DailyReward/"]; DailyRewardPopup { } }
        OnDemand { names: ["PremiumDailyReward/"]; PremiumDailyRewardPopup { } }
        ProfileNamePopup { }
        OnDemand { names: ["Popup/Achievements/"]; AchievementsPopup { } }
        InGameRewardsPopup { }
        DailyMissionPopup { objectName: "Popup/DailyMissionCurrentState"; key: "Missions_Popup_Title" }
        DailyMissionPopup { objectName: "Popup/DailyMissionRewardCollection"; key: "Missions_Popup_StepReached"; mascot: "mascot-happy" }
        OnDemand { names: ["PostShopPopup/"]; PostShopPopup { } }
        Item { objectName: "LexicalIQProfile/Root"; anchors.fill: parent }
    }

    RewardOverlay { }
    Foreground {
        GameplayMessageZone { }
    }
    TreasureChestOverlay { }
    BurgerMenu { }
    LinkNotice { }

    AdClickInterceptor { }
    DesktopBanner { }
    DeviceNotice { }
}
