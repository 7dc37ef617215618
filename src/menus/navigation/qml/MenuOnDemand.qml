import QtQuick
import Letterfield

// A menu made as it starts to show and let go once it is hidden, for one that a launch does not open.
//   MenuOnDemand { menu: "ShopMenu"; view: "ShopMenu"; names: ["ShopMenu/"] }
OnDemand {
    // The name of a MenuType.
    required property string menu

    Scene.script: "MenuOnDemandScript"
}
