#pragma once

namespace tessary {
class Container;
}

// The root installer calls these, in this order, among the features' own.
namespace tessary::framework {

/// Scheduling, the permission request, and clearing what is shown when the player comes back.
struct NotificationsInstaller {
    void InstallBindings(Container& container) const;
};

struct AppUpdateInstaller {
    void InstallBindings(Container& container) const;
};

struct PluginInitializationOrderInstaller {
    void InstallBindings(Container& container) const;
};

/// The file service. It alone is given the encryption key and vector.
struct CommonInstaller {
    void InstallBindings(Container& container) const;
};

struct VibrationInstaller {
    void InstallBindings(Container& container) const;
};

struct LoadingMenuInstaller {
    void InstallBindings(Container& container) const;
};

/// The notification status and the reminders.
struct GameNotificationsInstaller {
    void InstallBindings(Container& container) const;
};

struct QuillonAudioInstaller {
    void InstallBindings(Container& container) const;
};

/// The focus signal and the lifetime counters.
struct CommonApplicationInstaller {
    void InstallBindings(Container& container) const;
};

/// The languages, the localization manager and the countdown texts.
struct TessaryLocalizationInstaller {
    void InstallBindings(Container& container) const;
};

/// The start-up step that loads the texts, the static labels and the change of language.
struct LocalizationInstaller {
    void InstallBindings(Container& container) const;
};

/// The only installer of the loading scene.
struct LoadingGameInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::framework
