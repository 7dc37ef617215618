/*
 * Starts small test scenes from a snippet of markup and replaces the phone's vibration, the
 * browser and the translations with recorders and fixed answers. A test calls Show, which wraps
 * the snippet, binds the fixture's members into the scene's container and runs two frames. After
 * that the test drives input and reads the members or item properties.
 */
#pragma once

#include <gmock/gmock.h>

#include "backend/web/web_services.h"
#include "driver/game_test.h"
#include "framework/localization/localization_manager.h"
#include "framework/vibrations/vibration_streams.h"
#include "platform/device/desktop_device.h"
#include "platform/testing/frame_test.h"
#include "ui/ui_installer.h"

namespace tessary::ui {

/// A scene with the kit's scripts and stand-ins for what they talk to.
class KitTest : public GameTest {
protected:
    // A played vibration is how the list tests notice that a button was clicked.
    struct Vibrator final : framework::IVibrator {
        void Vibrate(framework::VibrationType type) override { Played.push_back(type); }
        std::vector<framework::VibrationType> Played;
    };

    struct Browser final : backend::IOpenUrlService {
        void OpenUrl(const std::string& url) override { Opened.push_back(url); }
        std::vector<std::string> Opened;
    };

    struct English final : framework::ILocalizationManager {
        std::string GetLanguage() const override { return "en_US"; }
        std::string DefaultLang() const override { return "en_US"; }
        std::vector<std::string> OtherLanguages() const override { return {}; }
        const Culture& GetCultureInfo() const override { return Culture::Invariant(); }
        void LoadFromString(const std::string&, std::string_view) override {}
        void ResetTrad() override {}
        // One key is known, so tests can cover both a translated key and a lost one.
        bool HasKey(std::string_view key) const override { return key == "Privacy_Url"; }
        void SetVersion(std::string) override {}
        // An unknown key comes back as its own text, so Get("Lost_Url") gives "Lost_Url".
        std::string Get(std::string_view key, std::string_view) const override {
            return HasKey(key) ? "https://example.com/privacy" : std::string(key);
        }
        std::string GetWithOrWithoutSuffix(std::string_view, std::string_view, std::string_view) const override {
            return {};
        }
    };

    /// `content` lies in an item that fills the window.
    void Show(const std::string& content, const std::function<void(Container&)>& install = nullptr) {
        StartScene("Item { id: root; anchors.fill: parent\n" + content + "\n}", [this, install](Container& container) {
            container.Install<DesktopDeviceInstaller>();
            container.BindInstance<framework::IVibrator>(vibrator);
            container.BindInstance<backend::IOpenUrlService>(browser);
            container.BindInstance<framework::ILocalizationManager>(english);
            container.Install<UiKitInstaller>();
            // Runs after the kit's bindings, so a test can unbind one and put its own in place.
            // The check is needed because calling an empty std::function throws.
            if (install) install(container);
        });
        Step(2);
    }

    double Number(std::string_view id, std::string_view property) const { return Item(id).Get(property).AsNumber(); }

    Vibrator vibrator;
    Browser browser;
    English english;
};

}  // namespace tessary::ui
