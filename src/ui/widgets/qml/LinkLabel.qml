import QtQuick
import Letterfield

// A text with links. Each link's target is the localization key of its address: <a href="Privacy_Url">…</a>.
//   LinkLabel { width: 420; lines: 3; key: "Consent_Text" }
Label {
    Scene.script: "OpenHyperlinks"
    markup: key ? Texts.get(key) : ""
    linkColor: Style.blue
}
