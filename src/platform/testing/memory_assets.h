#pragma once

#include <map>
#include <string>

#include "platform/engine/services.h"

namespace tessary {

/// Assets that a test puts in by hand. Each of them is a picture too.
struct MemoryAssets final : IAssets {
    std::optional<std::string> Read(std::string_view key) const override {
        ++Reads;
        const auto file = Files.find(key);
        return file == Files.end() ? std::nullopt : std::optional(file->second);
    }
    bool HasPicture(std::string_view key) const override { return Files.contains(key); }

    std::map<std::string, std::string, std::less<>> Files;
    mutable int Reads = 0;
};

}  // namespace tessary
