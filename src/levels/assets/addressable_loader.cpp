/*
 * Turns addresses into assets or NotFound errors, and converts between collection items and their
 * addressable keys.
 */
#include "levels/assets/addressable_loader.h"

#include "platform/text/format.h"

namespace tessary::levels {
namespace {

Exception NotFound(const std::string& address) {
    return Exception("There is no asset \"" + address + "\"");
}

}  // namespace

Result<TextAsset, Exception> TextAsset::Load(const IAssets& assets, const std::string& address) {
    using Outcome = Result<TextAsset, Exception>;
    std::optional<std::string> bytes = assets.Read(address);
    return bytes ? Outcome::Ok({std::move(*bytes)}) : Outcome::Err(NotFound(address));
}

Result<Sprite, Exception> Sprite::Load(const IAssets& assets, const std::string& address) {
    using Outcome = Result<Sprite, Exception>;
    // Only the existence of the picture is checked; the sprite carries the address as its key, not
    // the picture's bytes.
    return assets.HasPicture(address) ? Outcome::Ok({address}) : Outcome::Err(NotFound(address));
}

std::string CollectionAddressableHelper::GetAddressableKey(const std::string& categoryIdentifier, int itemIndex) {
    // Indexes count from 0 and keys from 1, so index 11 of "avatars" becomes "avatars_12".
    return Format("{0}_{1:00}", categoryIdentifier, itemIndex + 1);
}

std::pair<std::string, int> CollectionAddressableHelper::GetCollectionItem(const std::string& addressableKey) {
    // The last underscore separates the number, so a category may contain underscores itself:
    // "big_cups_12" gives ("big_cups", 11).
    const auto underscore = addressableKey.rfind('_');
    if (underscore == std::string::npos) return {"", 0};
    const std::optional<int> number = TryParseInt(addressableKey.substr(underscore + 1));
    if (!number) throw FormatException("\"" + addressableKey + "\" does not end with a number");
    return {addressableKey.substr(0, underscore), *number - 1};
}

}  // namespace tessary::levels
