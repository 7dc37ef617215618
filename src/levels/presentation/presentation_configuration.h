#pragma once

#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "platform/geometry.h"

namespace tessary {
class Container;
class JsonFields;
}  // namespace tessary

// Authored in content/data/presentation. Pictures are named by their keys.
namespace tessary::levels {

/// The category with `Index` i uses entry i - 1 of each list.
struct AllCategoryConfigurationScript {
    std::vector<Color> CategoryColors;
    std::vector<Color> CategoryAltColors;

    void Fields(JsonFields& json);
};

struct ChoicePopupImagesConfigurationScript {
    std::string VideoImage;
    std::string RateTheGameImage;
    std::string VideoIcon;

    void Fields(JsonFields& json);
};

struct ConfigIcon {
    /// A product id, or product id + "_" + language for that language's variant.
    std::string Name;
    std::string Sprite{};
    std::string SecondSprite{};
    Vec2 Size{};
    bool Halo = false;
    bool Box = false;

    void Fields(JsonFields& json);
};

struct ShopProductButtonConfigurationScript {
    std::vector<ConfigIcon> ConfigIcons;

    Optional<ConfigIcon> GetConfigIconById(const std::string& id, const std::string& lang) const;
    void Fields(JsonFields& json);
};

/// Binds the three records above.
struct PresentationConfigurationInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
