import QtQuick
import Letterfield

// Privacy, consent and the version, as the options and the burger menu end with them.
Column {
    id: smallPrint

    property string privacyId
    property string consentId
    property string versionId
    property color color: Style.blue
    property color versionColor: Style.inkSoft

    component Link: FeedbackButton {
        property alias key: caption.key
        property alias color: caption.color

        width: parent.width
        height: Style.target

        Label { id: caption; anchors.fill: parent; size: 19; font.underline: true }
    }

    Link { objectName: smallPrint.privacyId; key: "Options_PrivacyPolicy"; color: smallPrint.color }
    Link { objectName: smallPrint.consentId; key: "Options_ChangeConsent"; color: smallPrint.color }
    Label {
        objectName: smallPrint.versionId
        width: parent.width
        height: 32
        size: Style.textSmall
        color: smallPrint.versionColor
    }
}
