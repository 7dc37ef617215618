#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/controller.h"
#include "meta/themes/themes.h"
#include "platform/engine/services.h"

namespace tessary::meta {

/// Has each icon drawn once, on another thread, and keeps it until the lists let go of it.
class ThemeBackgroundsIconsServices final : public AbstractController, public IThemeBackgroundsIconsServices {
public:
    void GetBackgroundIcon(const std::string& iconName, std::function<void(const std::string&)> callback) override;
    void ReleaseLoadedIcons() override { iconsSprites.clear(); }
    bool IsLoaded(const std::string& iconName) const override { return iconsSprites.contains(iconName); }
    /// How many were drawn, released ones included.
    int LoadCount() const { return loads; }
    /// The size at which the lists show them.
    void SetIconPixels(Vec2 pixels) { iconPixels = pixels; }

private:
    void InitializeController() override {}
    Task<> Load(std::string iconName, CancellationToken token);

    std::map<std::string, std::string> iconsSprites;
    std::map<std::string, std::vector<std::function<void(const std::string&)>>> workInProgress;
    int loads = 0;
    Vec2 iconPixels;

    Inject<IAssets> assets;
};

}  // namespace tessary::meta
