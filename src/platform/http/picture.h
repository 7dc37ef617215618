#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tessary {

/// A picture that is not part of the game's content.
struct Picture {
    std::string Name;
    /// What an image of a scene takes as its source.
    std::string Source;
    /// The source is good for as long as a copy of this lives.
    std::shared_ptr<void> Storage;
};

/// Empty when the bytes are no picture. Any thread may call this.
std::optional<Picture> DecodePicture(std::string name, const std::string& bytes);

}  // namespace tessary
