#pragma once

#include <string>

#include "ads/ad_streams.h"
#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "framework/core/result.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/user/user_account.h"
#include "platform/device/device.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/settings.h"

namespace tessary::menus {

/// Everything that leaves the game for the browser, the store, the mail application or the share sheet.
/// An address that neither a text nor a setting supplies opens nothing and is an error.
class LinksController final : public AbstractController {
public:
    Result<Exception> OpenPrivacyPolicy() const;
    Result<Exception> OpenFAQ() const;
    Result<Exception> OpenStorePage() const;
    Result<Exception> SendContactEmail() const;
    Result<Exception> ShareGame() const;

private:
    void InitializeController() override;
    Result<Exception> Follow(const std::function<void()>& open) const;
    std::string RequiredSetting(std::string_view key) const;
    /// The address in the language's texts, else the one in the settings.
    std::string Address(std::string_view textKey, std::string_view settingKey) const;

    bool localizationInitialized = false;

    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<Settings> settings;
    Inject<backend::IOpenUrlService> browser;
    Inject<IShareSheet> shareSheet;
    Inject<IDevice> device;
    Inject<IAppMonitoring> monitoring;
    Inject<levels::IUserAccountAndPreferencesController> account;
};

}  // namespace tessary::menus
