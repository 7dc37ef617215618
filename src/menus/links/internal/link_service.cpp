/*
 * Opens links and turns a failure into a Result, with a notice for the player. Addresses are built
 * inside the guarded call, so a missing setting ends up there too.
 */
#include "menus/links/internal/link_service.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tessary::menus {

void LinkService::InitializeController() {
    localizationReady->Subscribe([this] { localizationInitialized = true; }).AddTo(Disposable);
}

Result<Exception> LinkService::Follow(const std::function<void()>& open) const {
    // Returns before the notice: early calls fail without showing anything.
    if (!localizationInitialized) return Result<Exception>::Err(Exception("Localization not initialized"));
    Result<Exception> result = Attempt(open);
    if (result.IsErr()) {
        // Stopped first, so that a second failure shows the notice from its start.
        unavailableNotice->Stop();
        unavailableNotice->Play();
    }
    return result;
}

Result<Exception> LinkService::OpenUrl(const std::function<std::string()>& address) const {
    return Follow([&] { openUrlService->OpenUrl(address()); });
}

Result<Exception> LinkService::OpenPage(std::string_view textKey, std::string_view settingKey) const {
    return OpenUrl(
        [&] { return localization->HasKey(textKey) ? localization->Get(textKey) : RequiredSetting(settingKey); });
}

std::string LinkService::RequiredSetting(std::string_view key) const {
    std::string value = settings->Get(key);
    if (value.empty()) throw std::runtime_error(fmt::format("Nothing to open: the setting {} is empty", key));
    return value;
}

}  // namespace tessary::menus
