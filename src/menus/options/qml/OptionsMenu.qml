import QtQuick
import Letterfield

MenuScreen {
    menu: "OptionMenu"
    slides: true

    component SwitchRow: MenuRow {
        property alias toggleId: toggle.objectName

        width: parent.width
        trailing: PreferenceToggle { id: toggle }
    }

    Item {
        objectName: "OptionsMenu/SubContainer/CanvasGroup"
        anchors.fill: parent

        ScreenHeader { backId: "OptionsMenu/BackButton"; key: "Options_Title" }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight + 30
            spacing: 26

            ListCard {
                SwitchRow {
                    toggleId: "OptionsMenu/ToggleMusicButton"
                    glyph: "music_note"
                    tint: Style.video
                    key: "Options_Music"
                }
                SwitchRow {
                    toggleId: "OptionsMenu/ToggleSoundEffectsButton"
                    glyph: "volume_up"
                    key: "Options_SoundEffects"
                }
                SwitchRow {
                    toggleId: "OptionsMenu/ToggleVibrationsButton"
                    glyph: "vibration"
                    tint: Style.go
                    key: "Options_Vibrations"
                }
                SwitchRow {
                    objectName: "PauseMenu/ToggleDailyRewardNotificationsButtonRoot"
                    toggleId: "OptionsMenu/ToggleDailyRewardNotificationsButton"
                    glyph: "notifications"; tint: Style.orange; key: "Options_Notifications"
                }
            }
            ListCard {
                MenuRowButton {
                    objectName: "PauseMenu/LanguageButtonRoot"
                    glyph: "language"; key: "Options_Language"

                    Label {
                        objectName: "PauseMenu/LanguageButton/CurrentLanguageText"
                        height: 44
                        color: Style.inkSoft
                    }
                    Icon { objectName: "PauseMenu/LanguageButton/CurrentLanguageFlag"; size: 44 }
                }
                MenuRowButton {
                    objectName: "Options/ReinitLevel"
                    glyph: "refresh"
                    tint: Style.alert
                    key: "Options_ReinitLevel"
                }
            }
            ListCard {
                SmallPrint {
                    width: parent.width
                    privacyId: "OptionsMenu/OpenPrivacyPolicyPopupButton"
                    consentId: "OptionsMenu/ChangeConsentButton"
                    versionId: "OptionsMenu/ApplicationVersionText"
                }
            }
        }
    }
}
