#pragma once

#include <filesystem>
#include <map>

#include "platform/engine/services.h"

namespace tessary {

/// Built content from a folder, and pictures from the catalogue compiled into the program.
class FileAssets final : public IAssets {
public:
    explicit FileAssets(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view key) const override;
    bool HasPicture(std::string_view key) const override { return pictures.contains(key); }
    /// Empty for a key that is not in the catalogue, so that no outside text is ever taken as a path.
    std::string PictureUrl(std::string_view key) const;

private:
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> pictures;
};

}  // namespace tessary
