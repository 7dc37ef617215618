#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "backend/web/web_services.h"
#include "framework/core/controller.h"
#include "framework/core/result.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/timeline.h"
#include "platform/settings.h"

namespace tessary::menus {

/// What all outgoing links share: where an address comes from, and what the player sees when there is none.
class LinkService final : public AbstractController {
public:
    /// Runs `open` once the texts are loaded. If it throws, the player is told that the link is not available.
    Result<Exception> Follow(const std::function<void()>& open) const;
    Result<Exception> OpenUrl(const std::function<std::string()>& address) const;
    /// Opens the address in the language's texts, else the one in the settings.
    Result<Exception> OpenPage(std::string_view textKey, std::string_view settingKey) const;
    /// Throws when the setting is empty.
    std::string RequiredSetting(std::string_view key) const;

private:
    void InitializeController() override;

    bool localizationInitialized = false;

    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<Settings> settings;
    Inject<backend::IOpenUrlService> openUrlService;
    Inject<Timeline> unavailableNotice{"LinkNotice/Showing"};
};

}  // namespace tessary::menus
