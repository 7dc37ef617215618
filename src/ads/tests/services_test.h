/*
 * Builds a container with the desktop device and SDK and the project's ad services, and gives
 * tests short ways to reach them. The constructor has everything bound and initialized before a
 * test body runs, but the SDK stays unstarted until StartSdk is called. Events raised through
 * Raise are followed by a frame, so their effects can be checked at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads/adapter/ad_adapter.h"
#include "ads/ads_installers.h"
#include "ads/desktop/desktop_ad_sdk.h"
#include "ads/services/ad_services.h"
#include "app/game.h"
#include "framework/device/device_capability.h"
#include "platform/testing/frame_test.h"

namespace tessary::ads {

/// The app-wide half of advertising, over the desktop stand-ins.
class AdServicesTest : public FrameTest {
protected:
    using AdFormat = mediation::AdFormat;

    AdServicesTest() {
        settings.Merge("ads.enabled = on\nads.unit.banner = b\nads.unit.interstitial = i\nads.unit.rewarded = r");
        // Just the assets folder is taken from the app's own settings; the ad settings stay those
        // merged above.
        settings.AssetsFolder = app::LoadSettings(PersistentDataPath()).AssetsFolder;
        container.Install<DesktopDeviceInstaller>();
        container.Bind<framework::DeviceCapability>();
        container.Install<DesktopAdSdkInstaller>();
        container.Install<ProjectAdsInstaller>();
        container.Initialize();
    }

    template <class T>
    T& The() {
        return container.Resolve<T>();
    }

    DesktopAdSdk& Sdk() { return The<DesktopAdSdk>(); }

    void StartSdk() {
        The<IAdInitializationService>().InitializeAds(false);
        Step(10);
    }

    void Raise(mediation::Callback callback, AdFormat format, double revenue = 0) {
        // The ad unit here differs from the configured b, i and r, so the events are matched by
        // format.
        Sdk().Raise({callback, format, "unit", mediation::Ad{.AdUnit = "unit", .Revenue = revenue}});
        Step();
    }

    // Must stay declared before the listener, which writes to it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> warnings;

private:
    LogListener warningListener{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }};
};

}  // namespace tessary::ads
