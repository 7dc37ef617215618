/*
 * Reads an asset that the caller cannot do without, and turns its absence into an exception naming
 * the key.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/services.h"

namespace tessary::levels {

inline std::string ReadRequiredAsset(const IAssets& assets, const std::string& key) {
    std::optional<std::string> bytes = assets.Read(key);
    if (!bytes) throw std::runtime_error("The asset " + key + " is missing");
    return std::move(*bytes);
}

}  // namespace tessary::levels
