#pragma once

#include <functional>
#include <string>

#include "platform/tasks/task.h"

// A picture is its key here, as an image of a scene takes it.
namespace tessary::backend {

/// The picture of an avatar id, or a default one. The game supplies it.
struct GetAvatarOrDefaultFunc : std::function<Task<std::string>(std::string avatarId, CancellationToken)> {
    using function::function;
};

struct AvatarIdAndSprite {
    std::string AvatarId;
    /// Empty when it did not load.
    std::string AvatarSprite;
};

}  // namespace tessary::backend
