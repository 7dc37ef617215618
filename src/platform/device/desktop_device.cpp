/*
 * Provides a game's device services on a desktop, from insets and device facts to links and
 * sharing. Values come from Qt, the system or the settings, and some have an override that wins.
 * Links and shared texts are recorded first, then handed to the desktop if there is a display.
 */
#include "platform/device/desktop_device.h"

#include <unistd.h>

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>

#include "platform/device/display.h"
#include "platform/log.h"
#include "platform/sdk/desktop_sdks.h"
#include "platform/storage/data_folder.h"
#include "platform/text/strings.h"

namespace tessary {
namespace {

// Also false without an application object or with a plain QCoreApplication, where the clipboard
// cannot be used.
bool HasDisplay() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen";
}

/// "left top right bottom", in pixels.
ScreenInsets ParseInsets(std::string_view text) {
    std::vector<double> values;
    for (const std::string& part : Split(text, ' ')) {
        if (part.empty()) continue;
        const auto value = TryParseDouble(part);
        if (!value || *value < 0) {
            // Without this, "0 44 0 34 x" would pass the count below on its first four numbers.
            values.clear();
            break;
        }
        values.push_back(*value);
    }
    if (values.size() == 4) return {values[0], values[1], values[2], values[3]};
    if (!text.empty()) Log::Error("device.safe_insets wants four pixel counts, left top right bottom: \"{}\"", text);
    return {};
}

}  // namespace

ScreenInsets DesktopDisplay::SafeInsets() const {
    if (Insets) return *Insets;
    // Parsed once and kept, so a malformed setting is not logged at each call.
    if (!configured) configured = ParseInsets(settings->Get("device.safe_insets"));
    return *configured;
}

std::string DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

std::string DesktopDevice::UniqueIdentifier() const {
    if (FixedIdentifier) return *FixedIdentifier;
    // The data path is included, so two data folders on one machine give different identifiers.
    const QByteArray origin = QSysInfo::machineUniqueId() + QByteArray::fromStdString(PersistentDataPath());
    return QCryptographicHash::hash(origin, QCryptographicHash::Md5).toHex().toStdString();
}

int DesktopDevice::SystemMemoryMegabytes() const {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::string DesktopDevice::ApplicationIdentifier() const {
    const std::string identifier = settings->Get("app.identifier");
    return identifier.empty() ? "com.orvane.letterfield" : identifier;
}

int DesktopDevice::VersionCode() const {
    int code = 0;
    // "1.12.3" becomes 1, then 112, then 11203. An unreadable part counts as 0, and a later part
    // must stay below 100 or it carries into the one before.
    for (const std::string& number : Split(settings->Version, '.')) code = code * 100 + TryParseInt(number).value_or(0);
    return code;
}

void DesktopShell::OpenUrl(const std::string& url) {
    OpenedUrls.push_back(url);
    if (HasDisplay() && QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return;
    // The notice leaves out the query; without a question mark, find gives npos and the whole text
    // is kept.
    notices->OnNext({.Text = url.substr(0, url.find('?'))});
}

void DesktopShell::Share(const std::string& subject, const std::string& text) {
    Shared.push_back({subject, text});
    if (HasDisplay()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    notices->OnNext({subject, text});
}

// One DesktopShell serves both its interfaces, so links and shares are recorded in the same
// object.
void DesktopDeviceInstaller::InstallBindings(Container& container) const {
    container.BindSubject<DeviceNotice>();
    container.Bind<DesktopDevice>().As<IDevice>();
    container.Bind<DesktopDisplay>().As<IDisplay>();
    container.Bind<DesktopShell>().As<IUrlOpener, IShareSheet>();
    container.Bind<DesktopHaptics>().As<IHaptics>();
    container.Bind<DesktopNotificationCenter>().As<INotificationCenter>();
    container.Bind<DesktopStore>().As<IStoreUpdates, IStoreReview>();
    container.Bind<DesktopSdkLog>();
    container.Bind<DesktopAppMonitoring>().As<IAppMonitoring>();
    container.Bind<DesktopCrashReporting>().As<ICrashReporting>();
    container.Bind<DesktopTagging>().As<ITaggingSdk>();
    container.Bind<DesktopAttribution>().As<IAttributionSdk>();
}

}  // namespace tessary
