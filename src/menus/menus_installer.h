#pragma once

namespace tessary {
class Container;
}

namespace tessary::menus {

/// The menu state machine, the level streams, the back key and quitting.
struct TransitionInstaller {
    void InstallBindings(Container& container) const;
};

/// The routes between the menus of the main road, and into the shop.
struct TessaryTransitionInstaller {
    void InstallBindings(Container& container) const;
};

struct MenusGrayBackgroundInstaller {
    void InstallBindings(Container& container) const;
};

/// The popup queue, its canvas and backdrop, and the shared choice and notice layouts.
struct QuillonPopupInstaller {
    void InstallBindings(Container& container) const;
};

/// The home menu with its buttons.
struct SplashMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct BurgerMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct ShopMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct OptionsMenuInstaller {
    void InstallBindings(Container& container) const;
};

/// The switches of the options menu, and the sound that follows them.
struct UserPreferencesInstaller {
    void InstallBindings(Container& container) const;
};

struct LanguagePanelMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct RateApplicationInstaller {
    void InstallBindings(Container& container) const;
};

struct ApplicationVersionInstaller {
    void InstallBindings(Container& container) const;
};

/// The privacy page and the consent form.
struct WebPrivacyPolicyInstaller {
    void InstallBindings(Container& container) const;
};

struct FAQInstaller {
    void InstallBindings(Container& container) const;
};

struct ContactUsInstaller {
    void InstallBindings(Container& container) const;
};

struct NativeSharingInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::menus
