#pragma once

#include <filesystem>
#include <map>

#include "platform/engine/internal/prepared_pictures.h"
#include "platform/engine/services.h"

namespace tessary {

/// Built content from a folder, and pictures from the catalogue compiled into the program.
class FileAssets final : public IAssets {
public:
    explicit FileAssets(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view key) const override;
    bool HasPicture(std::string_view key) const override { return pictures.contains(key); }
    void PreparePicture(std::string_view key, Vec2 pixels) override;
    /// Draws a picture of the catalogue for a view that will ask for it at that source size. False for a key that
    /// has no such picture.
    bool PrepareForView(std::string_view key, QSize requested, bool fit) const;
    /// Empty for a key that is not in the catalogue, so that no outside text is ever taken as a path.
    std::string PictureUrl(std::string_view key) const;

    /// Owned by the QML engine, which asks it for the prepared pictures.
    PreparedPictures* Prepared() const { return prepared; }

private:
    std::filesystem::path folder;
    PreparedPictures* prepared = new PreparedPictures;
    std::map<std::string, std::string, std::less<>> pictures;
};

}  // namespace tessary
