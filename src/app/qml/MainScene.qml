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
    ShopMenu { }
    ThemesMenu { }
    LeaderboardMenu { }
    DailyPuzzleMenu { }
    ProfileMenu { }
    CollectionMenu { }
    EndGameMenu { }
    QuizMenu { }

    PopupCanvas {
        BonusWordsPopup { }
        RiddleGameOverPopup { }
        RiddleSkipPopup { }
        ThemeUnlockPopup { }
        LeaderboardResultPopup { }
        LeaderboardNoticePopup { objectName: "LeaderboardNoSeasonPopUp"; texts: "Leaderboard_No_Season_Popup"; icon: "mascot-thinking" }
        LeaderboardNoticePopup { objectName: "LeaderboardNewPeriodPopUp"; texts: "Leaderboard_New_Period_Popup"; icon: "trophy" }
        DailyRewardPopup { }
        PremiumDailyRewardPopup { }
        ProfileNamePopup { }
        AchievementsPopup { }
        InGameRewardsPopup { }
        DailyMissionPopup { objectName: "Popup/DailyMissionCurrentState"; key: "Missions_Popup_Title" }
        DailyMissionPopup { objectName: "Popup/DailyMissionRewardCollection"; key: "Missions_Popup_StepReached"; mascot: "mascot-happy" }
        PostShopPopup { }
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
