#include "meta/themes/internal/theme_icons.h"

namespace tessary::meta {

void ThemeBackgroundsIconsServices::GetBackgroundIcon(const std::string& iconName,
                                                      std::function<void(const std::string&)> callback) {
    if (const auto cached = iconsSprites.find(iconName); cached != iconsSprites.end()) return callback(cached->second);
    auto& waiting = workInProgress[iconName];
    waiting.push_back(std::move(callback));
    if (waiting.size() == 1) Load(iconName, Token()).Forget();
}

Task<> ThemeBackgroundsIconsServices::Load(std::string iconName, CancellationToken token) {
    ++loads;
    assets->PreparePicture(iconName, iconPixels);
    // The cells that ask in one frame share the drawing, which goes on while the menu slides in.
    co_await DelayFrames(1, token);
    const auto callbacks = std::move(workInProgress.extract(iconName).mapped());
    iconsSprites[iconName] = iconName;
    for (const auto& callback : callbacks) callback(iconName);
}

}  // namespace tessary::meta
