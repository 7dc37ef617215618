/*
 * Reads three presentation records from JSON assets and binds them in the container. Each record
 * lists its own fields, and BindAsset pairs a record type with an asset key and parses the asset
 * inside the factory, not while installing. Shop icons can then be looked up by product and
 * language.
 */
#include "levels/presentation/presentation_configuration.h"

#include "levels/assets/required_asset.h"
#include "platform/container/container.h"
#include "platform/json/json.h"

namespace tessary::levels {
namespace {

/// Authors write colours as "#rrggbb".
void ReadColors(JsonFields& json, const char* key, std::vector<Color>& colors) {
    std::vector<std::string> texts;
    json.Required(key, texts);
    // Drops the "#" and reads the rest as hexadecimal, so "#ff8000" becomes 0xff8000. A text with
    // no hexadecimal digits after its first character throws.
    for (const std::string& text : texts) colors.push_back(Color::FromRgb(std::stoul(text.substr(1), nullptr, 16)));
}

template <class Record>
void BindAsset(Container& container, std::string key) {
    // The key is copied into the factory, but the container is held by reference and has to
    // outlive it.
    container.BindFactory<Record>([&container, key] {
        return std::make_shared<Record>(DeserializeJson<Record>(ReadRequiredAsset(container.Resolve<IAssets>(), key)));
    });
}

}  // namespace

void AllCategoryConfigurationScript::Fields(JsonFields& json) {
    ReadColors(json, "CategoryColors", CategoryColors);
    ReadColors(json, "CategoryAltColors", CategoryAltColors);
}

void ChoicePopupImagesConfigurationScript::Fields(JsonFields& json) {
    json("VideoImage", VideoImage)("RateTheGameImage", RateTheGameImage)("VideoIcon", VideoIcon);
}

void ConfigIcon::Fields(JsonFields& json) {
    json("name", Name)("sprite", Sprite)("SecondSprite", SecondSprite)("width", Size.X)("height", Size.Y);
    json("halo", Halo)("box", Box);
}

void ShopProductButtonConfigurationScript::Fields(JsonFields& json) {
    json("configIcon", ConfigIcons);
}

Optional<ConfigIcon> ShopProductButtonConfigurationScript::GetConfigIconById(const std::string& id,
                                                                             const std::string& lang) const {
    // For id "gems" and language "fr", an entry "gems_fr" ends the search wherever it stands in
    // the list. An entry "gems" is just remembered, since the variant may come later; if it is
    // repeated, the last one wins. With neither, the result is empty.
    Optional<ConfigIcon> plain;
    for (const ConfigIcon& icon : ConfigIcons) {
        if (icon.Name == id + "_" + lang) return Optionals::Of(icon);
        if (icon.Name == id) plain = Optionals::Of(icon);
    }
    return plain;
}

void PresentationConfigurationInstaller::InstallBindings(Container& container) const {
    BindAsset<AllCategoryConfigurationScript>(container, "data/presentation/categories.json");
    BindAsset<ChoicePopupImagesConfigurationScript>(container, "data/presentation/choice_popup.json");
    BindAsset<ShopProductButtonConfigurationScript>(container, "data/presentation/shop_icons.json");
}

}  // namespace tessary::levels
