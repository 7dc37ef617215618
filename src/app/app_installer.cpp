/*
 * Fills the container with the bindings that last for the whole run, and separately with those of
 * the loading scene. DescribeGame hands both functions to the engine.
 */
#include "ads/ads_installers.h"
#include "ads/desktop/desktop_ad_sdk.h"
#include "analytics/analytics_installers.h"
#include "app/game.h"
#include "backend/crosspromo/cross_promo.h"
#include "framework/device/device_capability.h"
#include "framework/framework_installers.h"
#include "platform/device/desktop_device.h"
#include "platform/http/qt_web_transport.h"
#include "ui/ui_installer.h"

namespace tessary::app {

void InstallApp(Container& container) {
    container.Install<DesktopDeviceInstaller>();
    // Bound by its interface, so that users of the transport do not depend on Qt.
    container.Bind<QtWebTransport>().As<IWebTransport>();
    container.Install<analytics::EventLoggerInstaller>();
    container.Bind<backend::cross_promo::CrossPromoServiceBuilder>();
    container.Bind<framework::DeviceCapability>();
    container.Install<ads::DesktopAdSdkInstaller>();
    container.Install<ads::ProjectAdsInstaller>();
}

void InstallLoadingScene(Container& container) {
    // The kit belongs to a scene, not to the app, so the main scene installs it again for itself.
    container.Install<ui::UiKitInstaller>();
    container.Install<analytics::MonitoringStartInstaller>();
    container.Install<framework::LoadingGameInstaller>();
}

}  // namespace tessary::app
